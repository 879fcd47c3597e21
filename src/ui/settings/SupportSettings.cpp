/*
 * Binds the asset's keys to the fields; a key renamed here must be renamed in the asset too.
 */
#include "ui/settings/SupportSettings.h"

#include "engine/scene/Registry.h"

ENGINE_REGISTER(SupportSettings);

void SupportSettings::Describe(Engine::Fields& fields) {
    fields("supportAddress", supportAddress);
    fields("privacyPolicyPage", privacyPolicyPage);
    fields("termsPage", termsPage);
}
