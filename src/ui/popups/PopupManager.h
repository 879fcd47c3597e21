#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
class Sprite;
} // namespace Engine

/// Dialogs that any part of the game can raise without owning a screen. Each is made on demand, above everything else,
/// and destroys itself when it closes. Any action may be empty.
namespace PopupManager {

void DisplayDialog(const std::string& title, const std::string& body, std::function<void()> onClose = nullptr);

void DisplayConfirmation(const std::string& title, const std::string& body, std::function<void()> onCancel,
                         std::function<void()> onConfirm, const std::string& cancelText,
                         const std::string& confirmText);

/// Announces a reward; only its button dismisses it.
Engine::Ref<Engine::SceneObject> DisplayRewardedModal(const std::string& title, const std::string& body,
                                                      const std::string& hardCurrencyReward,
                                                      const Engine::Sprite* currencySprite,
                                                      std::function<void()> onClose);

} // namespace PopupManager
