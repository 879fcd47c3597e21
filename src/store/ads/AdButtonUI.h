#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/ButtonColors.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
class ButtonBehaviourUI;

/// The look of a button that offers a video: yellow when one can be watched, and otherwise blue with the reason. It
/// stays pressable either way, and leaves the press to its screen.
class AdButtonUI final : public Engine::Component {
public:
    /// A video is ready and the device is online.
    static bool IsAvailable();

    Engine::Ref<ButtonBehaviourUI> Button() const;
    Engine::Ref<Engine::Label> Text() const { return text; }

    /// Whether the button follows the videos and the connection while it is shown.
    bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool value);

    /// Keeps the caption for when a video is available.
    void Setup(std::string caption) { initialText = std::move(caption); }

    void EvaluateState();
    void SetAvailableState();
    void SetUnavailableState();
    /// For an action that needs no video. The caption is left to the caller.
    void SetNeutralState(bool highlightEnabled);
    void SetButtonColor(ButtonColors color);

    void AddListeners();
    void RemoveListeners();

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override { RemoveListeners(); }

    void SetLook(ButtonColors color, const Engine::Sprite* iconOverride, bool showIcon);
    void SetHighlight(bool enabled);

    Engine::Ref<Engine::Image> adIcon;
    const Engine::Sprite* blueAdSprite = nullptr;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Image> highlight;
    bool autoUpdate = false;

    std::string initialText;
};
