/*
 * Gives other code one place to reach the feedback components that live below this object.
 * OnCreate() fills the nine references by search and the getters only pass them on, so they are of
 * use only after it has run.
 */
#pragma once

#include "engine/scene/Component.h"

// Declared only, to keep this header light; code that calls into one of these includes its header
// itself.
class AdCurrencyParticles;
class HardCurrencyParticles;
class InstantBoostFeedback;
class ItemEarnedFeedback;
class ItemSpriteContainerManager;
class PiggyCurrencyParticles;
class SkillCurrencyParticles;
class SoftCurrencyParticles;
class WorkAreaParticlesManager;

/// The session's holder of everything that celebrates a gain on screen.
class FeedbackManager final : public Engine::Component {
public:
    Engine::Ref<SoftCurrencyParticles> SoftParticles() const { return softParticles; }
    Engine::Ref<HardCurrencyParticles> HardParticles() const { return hardParticles; }
    Engine::Ref<AdCurrencyParticles> AdParticles() const { return adParticles; }
    Engine::Ref<SkillCurrencyParticles> SkillParticles() const { return skillParticles; }
    Engine::Ref<PiggyCurrencyParticles> PiggyParticles() const { return piggyParticles; }
    Engine::Ref<WorkAreaParticlesManager> WorkAreaParticles() const { return workAreaParticles; }
    // The leading :: names the class, since inside FeedbackManager the plain name means this
    // getter.
    Engine::Ref<::InstantBoostFeedback> InstantBoostFeedback() const { return instantBoostFeedback; }
    Engine::Ref<ItemEarnedFeedback> ItemEarned() const { return itemEarned; }
    Engine::Ref<ItemSpriteContainerManager> ItemSpriteManager() const { return itemSpriteManager; }

    /// Switches the currency particles on or off; off destroys those in flight.
    void SetParticlesActive(bool active);

private:
    // Only this parent comes from the template; the other references are searched for.
    // SetParticlesActive() reaches the streams through it, so a stream placed elsewhere is not
    // switched.
    void Describe(Engine::Fields& fields) override { fields("currencyParticles", currencyParticles); }
    void OnCreate() override;

    /// The parent of the five streams that fly to the HUD.
    Engine::Ref<Engine::SceneObject> currencyParticles;

    // These are empty until OnCreate(), and nothing reassigns them afterwards.
    Engine::Ref<SoftCurrencyParticles> softParticles;
    Engine::Ref<HardCurrencyParticles> hardParticles;
    Engine::Ref<AdCurrencyParticles> adParticles;
    Engine::Ref<SkillCurrencyParticles> skillParticles;
    Engine::Ref<PiggyCurrencyParticles> piggyParticles;
    Engine::Ref<WorkAreaParticlesManager> workAreaParticles;
    Engine::Ref<::InstantBoostFeedback> instantBoostFeedback;
    Engine::Ref<ItemEarnedFeedback> itemEarned;
    Engine::Ref<ItemSpriteContainerManager> itemSpriteManager;
};
