#pragma once

#include "services/analytics/AnalyticsSources.h"
#include "ui/stack/CloseableUI.h"

/// Asks whether the player enjoys the game. Yes leads to the store's page, and no to the feedback popup.
class AskForReviewPopupUI final : public CloseableUI {
public:
    void Setup(AskForReviewSource newSource) { source = newSource; }

private:
    void Describe(Engine::Fields& fields) override;
    void Rate();
    void Postpone();

    AskForReviewSource source{};
};

/// Offers to write to the makers.
class AskForFeedbackPopupUI final : public CloseableUI {
    void Describe(Engine::Fields& fields) override;
    void SendFeedback();
};
