#pragma once

#include "engine/scene/Template.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/wallets/Currency.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
class ButtonBehaviourUI;
class UnderConstructionWorkArea;

/// The label on the rocket's unbought payload: what it will bring, and a button each for coins and star credits.
class UnderConstructionWorkAreaUI final : public WorkAreaUI {
public:
    void Setup(BaseWorkArea& area) override;
    /// Buys the payload for coins.
    void OnClick() override;

    Engine::Ref<ButtonBehaviourUI> UnlockButton() const { return unlockButton; }
    Engine::Ref<::UnderConstructionWorkArea> UnderConstructionWorkArea() const;
    Currency SkipCost() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void AttachToPayload();
    void HandleTransportDestinationReached();
    void UpdateCost();
    void OnMoneyChange();
    void ClickHardCurrencyUpgrade();
    void ConfirmHardCurrencyUpgrade();
    void PlayParticlePuff() const;

    Engine::Ref<Engine::Label> payloadText;
    Engine::Ref<Engine::Image> payloadResourceIcon;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Label> hardCurrencyText;
    Engine::Ref<ButtonBehaviourUI> unlockButton;
    Engine::Ref<Engine::SceneObject> highlightSoft;
    Engine::Ref<ButtonBehaviourUI> hardCurrencyUnlockButton;
    Engine::Ref<Engine::SceneObject> highlightHard;
    Engine::Prototype<> payloadParticle;
};
