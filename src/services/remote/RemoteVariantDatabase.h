#pragma once

#include "engine/scene/Template.h"
#include "foundation/data/ResourcesDatabase.h"

struct RemoteVariantDatabaseEntry {
    void Describe(Engine::Fields& fields);

    Engine::Prototype<> screenTemplate;
    int variant = 0;
};

/// The designed variants of each screen that a remote value can choose between.
class RemoteVariantDatabase final : public ResourcesDatabase<RemoteVariantDatabase> {
public:
    static constexpr int DEFAULT_VARIANT = 0;

    /// A variant of the screen T, or its default one when there is no such variant. Throws when T has neither.
    template <class T>
    const Engine::Prototype<>& GetVariant(int variantId) const {
        return GetVariant(variantId, [](const Engine::SceneObject& screen) { return screen.Get<T>() != nullptr; });
    }

    void Describe(Engine::Fields& fields) override { fields("variants", variants); }

private:
    using RemoteVariantsCollection = std::vector<RemoteVariantDatabaseEntry>;

    const Engine::Prototype<>& GetVariant(int variantId, bool (*isWanted)(const Engine::SceneObject&)) const;

    std::vector<RemoteVariantsCollection> variants;
};
