#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Button;
}
class CameraDrag;

/// Takes over a button's touches: a tap raises OnClick, and holding repeats, faster and faster. The button's own
/// OnClick stays silent. Drags are passed on to the list around it.
class ButtonClickRepeater final : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    Engine::Event<> OnClick;
    Engine::Event<> OnRepeatClick;
    /// Also follows a short tap, at the time when its first repeat would have come.
    Engine::Event<> OnRepeatClickEnd;

    Engine::Ref<Engine::Button> Button() const;
    /// While false there are single clicks only.
    bool RepeatEnabled() const { return repeatEnabled; }
    void SetRepeatEnabled(bool enabled) { repeatEnabled = enabled; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override { Reset(); }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    bool AcceptsTouches() const override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    Engine::Routine Repeat();
    void HoldCameraDrag();
    void EndRepeat();
    void Reset();

    Engine::Ref<Engine::Button> button;
    float startDelay = 0.5f;
    float multiClickInterval = 0.5f;
    float intervalMultiply = 0.2f;
    float minInterval = 0.1f;
    bool repeatEnabled = true;

    UniqueCoroutine clickRoutine{*this};
    /// The camera drag that this button has switched off, if any.
    Engine::Ref<CameraDrag> heldDrag;
    Engine::Rect rectInitialPosition;
    bool repeatingTriggered = false;
    bool pointerDown = false;
    bool dragDisabled = false;
};
