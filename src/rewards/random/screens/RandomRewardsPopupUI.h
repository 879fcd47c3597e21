#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "rewards/random/RandomRewardPrize.h"
#include "ui/visits/VisitOfferPopupUI.h"

#include <optional>

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

/// Offers the prize of a tapped carrier, and closes by itself when its countdown has run out.
class RandomRewardsPopupUI final : public VisitOfferPopupUI {
public:
    RandomRewardsPopupUI();

    /// Also opens the popup.
    void Setup(const RandomRewardPrize& newPrize, bool isFree);

private:
    void Describe(Engine::Fields& fields) override;

    void ApplyReward() override;
    std::string ConfirmationTitle() const override;
    std::string ConfirmationBody() const override { return Description(prize->Reward()); }
    void OnConfirmationOpened() override { closeTimerRoutine.Stop(); }
    void OnConfirmationCancelled() override { StartCloseTimer(); }

    void SetupPicture();
    void SetupLaikaBonus();
    /// The body text for so much of the prize.
    std::string Description(const Number& amount) const;
    void StartCloseTimer();
    Engine::Routine CloseTimer();

    Engine::Ref<Engine::Label> rewardDescriptionText;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::SceneObject> hardCurrencyReward;
    Engine::Ref<Engine::SceneObject> softCurrencyReward;
    Engine::Ref<Engine::SceneObject> genericReward;
    Engine::Ref<Engine::SceneObject> laikaBoost;
    Engine::Ref<Engine::Label> laikaBoostText;
    Engine::Ref<Engine::RectTransform> textStrikethrough;

    std::optional<RandomRewardPrize> prize;
    UniqueCoroutine closeTimerRoutine{*this};
    /// The seconds that are still to be shown.
    float closeTimer = 0;
};
