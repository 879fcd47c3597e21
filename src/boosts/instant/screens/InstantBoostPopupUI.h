#pragma once

#include "ui/visits/VisitOfferPopupUI.h"

namespace Engine {
class Label;
}

/// The space dog's offer: what its boost multiplies the income by, and for how long.
class InstantBoostPopupUI final : public VisitOfferPopupUI {
public:
    InstantBoostPopupUI();

    void Show();

private:
    void Describe(Engine::Fields& fields) override;
    void ApplyReward() override;
    std::string ConfirmationTitle() const override { return popupTitle; }
    std::string ConfirmationBody() const override;

    Engine::Ref<Engine::Label> rewardMultiplierText;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Engine::Label> timeText;
    LocalizedText popupTitle{"Main/instant_boost_title"};
    LocalizedText popupBody{"Main/instant_boost_description"};
};
