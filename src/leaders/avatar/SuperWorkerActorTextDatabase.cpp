/*
 * Reads the leaders' small talk from named fields and deals it out from a copy shuffled at
 * construction.
 */
#include "leaders/avatar/SuperWorkerActorTextDatabase.h"

#include "engine/text/Localization.h"
#include "foundation/Collections.h"

std::string SuperWorkerActorText::LongText() const {
    return Engine::Localization::Translate(expandedText);
}

void SuperWorkerActorText::Describe(Engine::Fields& fields) {
    fields("ID", id);
    fields("Type", type);
    fields("ShortText", shortText);
    fields("ExpandedText", expandedText);
}

SuperWorkerActorTextDatabase::SuperWorkerActorTextDatabase() : shuffled(Collection().companionTexts) {
    ListExtensions::Shuffle(shuffled);
}

const SuperWorkerActorText& SuperWorkerActorTextDatabase::GetRandomCompanionText() const {
    // An empty list throws here, before the modulo below could divide by zero.
    const SuperWorkerActorText& text = shuffled.at(index);
    // With three texts the index runs 0, 1, 2 and then 0 again.
    index = (index + 1) % shuffled.size();
    return text;
}
