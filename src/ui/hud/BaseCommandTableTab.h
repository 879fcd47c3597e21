#pragma once

#include "engine/scene/Component.h"
#include "ui/hud/ICommandTableTab.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine
class ReturnTab;

/// The base of the five tabs. While its centre is open it shows a return button in place of its own; while locked, a
/// padlock in place of its icon.
class BaseCommandTableTab : public Engine::Component, public ICommandTableTab {
public:
    bool Locked() const { return locked; }
    virtual void SetLocked(bool value);

    bool Interactable() const override;
    /// A locked tab stays non-interactable.
    void SetInteractable(bool interactable) override;

    Engine::Routine PrepareToSelect() override { co_return; }
    virtual void SetReturnButtonActive(bool active);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    /// A subclass subscribes these to its centre's open and close events.
    void RaiseOnTabOpen() { OnTabOpen.Raise(*this); }
    void RaiseOnTabClose() { OnTabClose.Raise(*this); }

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> tab;

private:
    const Engine::Sprite* padlock = nullptr;
    Engine::Ref<ReturnTab> returnTab;
    bool locked = false;
};
