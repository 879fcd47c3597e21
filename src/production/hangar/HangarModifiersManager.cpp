/*
 * Merges several sets of modifiers into one and does so again whenever one of them raises
 * OnChange. As it is a set of modifiers itself, its readers need not know how many sources stand
 * behind it.
 */
#include "production/hangar/HangarModifiersManager.h"

#include "foundation/Mathp.h"

HangarModifiersManager::HangarModifiersManager(const std::vector<IHangarModifiers*>& sources) {
    Update(sources);
}

void HangarModifiersManager::Update(const std::vector<IHangarModifiers*>& sources) {
    for (const auto& replaced : hangarModifiers) {
        // A source may have been destroyed since the last update, so its reference is tested
        // before use.
        if (replaced) {
            replaced->OnChange.RemoveAll(this);
        }
    }
    hangarModifiers.assign(sources.begin(), sources.end());
    for (IHangarModifiers* source : sources) {
        source->OnChange.Add(this, &HangarModifiersManager::EvaluateModifiers);
    }
    // Attaching a source raises no event, so the values are worked out here at once.
    EvaluateModifiers();
}

void HangarModifiersManager::EvaluateModifiers() {
    for (std::size_t index = 0; index < ModifierCount; ++index) {
        const auto modifier = static_cast<HangarModifier>(index);
        // Each run starts from the neutral 1 and not from the last result, so repeated changes do
        // not pile up.
        float combined = 1;
        for (const auto& source : hangarModifiers) {
            combined = Mathp::SumMultipliers(combined, source->Modifier(modifier));
        }
        SetModifier(modifier, combined);
    }
    // Raised once, after the whole set is written, so listeners do not see a mix of old and new
    // values.
    OnChange.Raise();
}
