#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

/// Announces a reward. It cannot be closed: its button runs the callback and destroys it.
class RewardedInfoModal final : public CloseableUI {
public:
    bool CanClose() const override { return false; }
    void Setup(const std::string& titleText, const std::string& bodyText, const std::string& hardCurrencyReward,
               std::function<void()> callback, const Engine::Sprite* currencySprite);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnClick();

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> body;
    Engine::Ref<Engine::Label> reward;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Button> button;
    std::function<void()> clickCallback;
};
