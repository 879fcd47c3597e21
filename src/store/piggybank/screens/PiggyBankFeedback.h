#pragma once

#include "ui/feedback/BaseFloatingNotification.h"
#include "ui/feedback/UIFakeParticles.h"

/// Shows the content in the piggy bank's scene.
class PiggyBankPopupUI final : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void Refresh();

    Engine::Ref<Engine::Label> currentReward;
};

/// Pops up over the shop's tab with each increase, once that tab is unlocked.
class PiggyBankNotification final : public BaseFloatingNotification {
private:
    void AddListeners() override;
    bool ShouldShowNotification() const override;
};

/// The icons that fly to the shop's tab with each increase.
class PiggyCurrencyParticles final : public UIFakeParticles {
public:
    int CreateAndPlay(int amount, std::optional<Engine::Vec2> origin) override;

private:
    void OnStart() override;
    Engine::Ref<Engine::SceneObject> Destination() override;
};
