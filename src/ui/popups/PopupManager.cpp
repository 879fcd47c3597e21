/*
 * Creates a popup from its template for each call and hands it the texts and actions. Nothing here
 * keeps track of popups, so two calls give two independent ones. The calls return at once; the
 * answer arrives later through the actions.
 */
#include "ui/popups/PopupManager.h"

#include "engine/scene/Template.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/RewardedInfoModal.h"
#include "ui/popups/SimplePopup.h"

namespace PopupManager {

void DisplayDialog(const std::string& title, const std::string& body, std::function<void()> onClose) {
    Engine::Instantiate<SimplePopup>("Popups/SimplePopup")->Setup(title, body, std::move(onClose));
}

void DisplayConfirmation(const std::string& title, const std::string& body, std::function<void()> onCancel,
                         std::function<void()> onConfirm, const std::string& cancelText,
                         const std::string& confirmText) {
    // Cancel comes before confirm in both the actions and the texts. The types are the same, so
    // swapping them would still compile and reverse the buttons.
    Engine::Instantiate<ConfirmationPopup>("Popups/ConfirmationPopup")
        ->Setup(title, body, std::move(onCancel), std::move(onConfirm), cancelText, confirmText);
}

Engine::Ref<Engine::SceneObject> DisplayRewardedModal(const std::string& title, const std::string& body,
                                                      const std::string& hardCurrencyReward,
                                                      const Engine::Sprite* currencySprite,
                                                      std::function<void()> onClose) {
    const auto modal = Engine::Instantiate<RewardedInfoModal>("Popups/RewardedInfoModal");
    // Here the close action goes before the sprite, unlike in this function's own parameters.
    modal->Setup(title, body, hardCurrencyReward, std::move(onClose), currencySprite);
    // The object is handed back so that the caller can refer to the modal while it is open.
    return modal->Object();
}

} // namespace PopupManager
