/*
 * Fills a reward popup with the caller's texts and icon, and keeps the caller's callback until the
 * button is clicked. The popup then destroys its own object instead of asking the screen stack to
 * close it.
 */
#include "ui/popups/RewardedInfoModal.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER(RewardedInfoModal);

void RewardedInfoModal::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("title", title);
    fields("body", body);
    fields("reward", reward);
    fields("currencyIcon", currencyIcon);
    fields("button", button);
}

void RewardedInfoModal::OnCreate() {
    button->OnClick.Add(this, &RewardedInfoModal::OnClick);
}

// An empty callback is allowed: the click then only removes the popup.
void RewardedInfoModal::Setup(const std::string& titleText, const std::string& bodyText,
                              const std::string& hardCurrencyReward, std::function<void()> callback,
                              const Engine::Sprite* currencySprite) {
    title->SetText(titleText);
    body->SetText(bodyText);
    reward->SetText(hardCurrencyReward);
    clickCallback = std::move(callback);
    currencyIcon->SetSprite(currencySprite);
}

void RewardedInfoModal::OnClick() {
    // Nothing else can dismiss the modal, so it goes even when the callback fails.
    if (clickCallback) {
        Engine::Guard("RewardedInfoModal", clickCallback);
    }
    // The stack's Close() would not work here, because TryCloseTop() stops at a screen whose
    // CanClose() is false.
    Object().Destroy();
}
