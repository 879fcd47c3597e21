/*
 * Toggles a hint container from a button and hides it at the next touch. One static record, shared
 * by all tooltips, names the one opened last; Open() sets it, and the waiting routine watches both
 * the record and the touch input.
 */
#include "ui/popups/Tooltip.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(Tooltip);

namespace {

bool HasFingerLanded() {
    // There may be no touch at all. A finger that is merely held or moved does not count.
    const auto& touch = Engine::Input::CurrentTouch();
    return touch && touch->phase == Engine::TouchPhase::Began;
}

} // namespace

void Tooltip::Describe(Engine::Fields& fields) {
    fields("container", container);
    fields("openButton", openButton);
}

void Tooltip::OnCreate() {
    openButton->OnClick.Add(this, &Tooltip::Open);
    container->SetActive(false);
}

void Tooltip::OnDeactivate() {
    container->SetActive(false);
}

void Tooltip::Open() {
    if (activeTooltip == this) {
        activeTooltip = nullptr;
        waitForTouchRoutine.Stop();
        container->SetActive(false);
        return;
    }
    if (activeTooltip) {
        activeTooltip->container->SetActive(false);
    }
    if (CanShow()) {
        // The previous tooltip's routine sees the new record and ends; its container is already
        // hidden by then.
        activeTooltip = this;
        container->SetActive(true);
        waitForTouchRoutine.Start(WaitForTouch());
    }
}

Engine::Routine Tooltip::WaitForTouch() {
    // The record stays, so that the click which follows a press on the tooltip's own button does not reopen it.
    co_await Engine::Until([this] { return activeTooltip != this || HasFingerLanded(); });
    container->SetActive(false);
}
