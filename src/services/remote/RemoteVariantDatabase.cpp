/*
 * Finds the template for a screen by variant number, falling back to the default variant.
 */
#include "services/remote/RemoteVariantDatabase.h"

ENGINE_REGISTER(RemoteVariantDatabase);

void RemoteVariantDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("Template", screenTemplate);
    fields("Variant", variant);
}

const Engine::Prototype<>& RemoteVariantDatabase::GetVariant(int variantId,
                                                             bool (*isWanted)(const Engine::SceneObject&)) const {
    for (const RemoteVariantsCollection& collection : variants) {
        // The first entry stands for its whole collection, so a collection should hold variants of
        // one screen only.
        if (collection.empty() || !isWanted(collection.front().screenTemplate.Original())) {
            continue;
        }
        // The requested number goes first: with entries 0 and 1, asking for 3 gives 0.
        for (const int wanted : {variantId, DEFAULT_VARIANT}) {
            if (const auto entry = std::ranges::find(collection, wanted, &RemoteVariantDatabaseEntry::variant);
                entry != collection.end()) {
                return entry->screenTemplate;
            }
        }
    }
    throw Engine::DataError("The remote variant database lacks the default variant of a screen.");
}
