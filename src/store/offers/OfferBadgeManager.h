#pragma once

#include "engine/scene/Template.h"

class BaseOfferBadgeUI;
class IOffer;

/// The column of offer badges at the left of the HUD. It stays hidden in a young game, offline, and while a loot box
/// or the piggy bank has the screen.
class OfferBadgeManager final : public Engine::Component {
public:
    static bool IsFeatureUnlocked();

    void Initialize();
    Engine::Ref<BaseOfferBadgeUI> CreateBadge(std::string_view templatePath, IOffer& offer);
    /// Asks for the badges to be shown or hidden; they never show before the feature is unlocked.
    void SetBadgesActive(bool active);

private:
    void Describe(Engine::Fields& fields) override { fields("container", container); }

    void AddListeners();
    void HandleRocketLaunched();
    void SetShouldBeEnabled(bool value);

    Engine::Ref<Engine::SceneObject> container;

    bool shouldBeEnabled = true;
};
