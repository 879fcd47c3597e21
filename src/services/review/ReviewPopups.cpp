/*
 * Carries out the player's answer to the rating question. Both answers go to analytics with the
 * source that Setup stored, then to the platform's rating prompt, and close the popup. Postponing
 * also opens the feedback popup, whose own action is passed on to the feedback button of the
 * settings screen.
 */
#include "services/review/ReviewPopups.h"

#include "app/GameSession.h"
#include "platform/Platform.h"
#include "platform/RatingPrompt.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/settings/SettingsUI.h"

ENGINE_REGISTER(AskForReviewPopupUI);
ENGINE_REGISTER(AskForFeedbackPopupUI);

void AskForReviewPopupUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    // Rate and Postpone are reached through these registered names, so a changed string can break
    // whatever refers to it.
    fields.Action("Rate", this, &AskForReviewPopupUI::Rate);
    fields.Action("Postpone", this, &AskForReviewPopupUI::Postpone);
}

void AskForReviewPopupUI::Rate() {
    AnalyticsManager::AskForReview(source, true);
    Platform::Get<IRatingPrompt>().Rate();
    Close();
}

void AskForReviewPopupUI::Postpone() {
    AnalyticsManager::AskForReview(source, false);
    Platform::Get<IRatingPrompt>().Postpone();
    Close();
    GameSession::Current()->PersistentUI()->AskForFeedbackUI()->SetActive(true);
}

void AskForFeedbackPopupUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields.Action("SendFeedback", this, &AskForFeedbackPopupUI::SendFeedback);
}

void AskForFeedbackPopupUI::SendFeedback() {
    GameSession::Current()->PersistentUI()->SettingsUI()->GetSettingsElement<SettingsFeedbackButton>()->SendFeedback();
}
