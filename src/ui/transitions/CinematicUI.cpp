/*
 * Slides two bars in or out by offsets from the positions stored in OnCreate, so a new move does
 * not add to an earlier one.
 */
#include "ui/transitions/CinematicUI.h"

#include "engine/ui/RectTransform.h"
#include "foundation/Mathfx.h"

ENGINE_REGISTER(CinematicUI);

void CinematicUI::Describe(Engine::Fields& fields) {
    fields("top", top);
    fields("bot", bot);
}

void CinematicUI::OnCreate() {
    topInitPos = top->AnchoredPosition();
    botInitPos = bot->AnchoredPosition();
}

Engine::Routine CinematicUI::EnableRoutine(bool enabled) {
    // This function is no coroutine, so the object is already active when Enable starts the
    // returned routine. Asking the bars out leaves the flag as it is until Tween ends.
    active = active || enabled;
    SetActive(true);
    return Tween(enabled);
}

Engine::Routine CinematicUI::Tween(bool enabled) {
    for (float progress = 0; progress < 1;) {
        const float inward = enabled ? Mathfx::Hermite(0.0f, 1.0f, progress) : Mathfx::Hermite(1.0f, 0.0f, progress);
        // At an inward of 0.5, a top bar 200 high has its y lowered by 100.
        top->SetAnchoredPosition(topInitPos - Engine::Vec2(0, top->Height() * inward));
        bot->SetAnchoredPosition(botInitPos + Engine::Vec2(0, bot->Height() * inward));
        progress += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    if (!enabled) {
        active = false;
        // Deactivating leads to OnDeactivate, which stops this very routine, so it comes last.
        SetActive(false);
    }
}
