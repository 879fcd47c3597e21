/*
 * Ties the members of a work area's record to their keys in the save; a renamed member must keep
 * its old key, or existing saves would lose the value.
 */
#include "production/hangar/Floor.h"

#include "engine/core/Fields.h"

void Floor::Describe(Engine::Fields& fields) {
    fields("Level", level);
    fields("FloorNumber", floorNumber);
    fields("activeWorkers", activeWorkers);
    fields("locked", locked);
    fields("SinkWorkBenchLoad", sinkWorkBenchLoad);
    fields("SourceWorkBenchLoad", sourceWorkBenchLoad);
    fields("Workers", workers);
}
