#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class RectTransform;
}

/// The base of the centres that the command table opens. A centre covers the hangar, so the hangar is not drawn while
/// it is open; the command table brings it back.
class BaseFullscreenUI : public CloseableUI {
public:
    virtual void Open() { SetActive(true); }
    void Close() override { SilentClose(); }

    void ResetScrollPosition();
    /// Scrolls until the element is at the top of the view.
    void ScrollTo(Engine::Ref<Engine::RectTransform> element);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnClosed() override;

    virtual void AddListeners() = 0;
    virtual void InitializeComponents() = 0;

    Engine::Ref<Engine::RectTransform> scrollContent;

private:
    Engine::Routine ScrollRoutine(Engine::Ref<Engine::RectTransform> element);

    UniqueCoroutine scrollRoutine{*this};
};
