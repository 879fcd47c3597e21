/*
 * Runs the full-screen centres that cover the hangar. Activation puts the centre on the screen
 * stack, switches off the rocket UI with its camera and returns the content to the top; closing
 * starts the scene transition's fade before the object is hidden. ScrollTo() works over several
 * frames in a routine.
 */
#include "ui/stack/BaseFullscreenUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/ui/RectTransform.h"
#include "missions/screens/RocketUI.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/transitions/SceneTransitionsUI.h"

namespace {

constexpr int LayoutSettleFrames = 5;
constexpr float ScrollSpeed = 5;

} // namespace

void BaseFullscreenUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields.Optional("scrollContent", scrollContent);
}

void BaseFullscreenUI::OnCreate() {
    // Components come first, so that AddListeners() can use what was set up here.
    InitializeComponents();
    AddListeners();
}

void BaseFullscreenUI::OnActivate() {
    CloseableUI::OnActivate();
    if (const auto hangar = SpaceCenterSession::Current()) {
        hangar->CameraManager()->SetRocketUICameraEnabled(false);
        hangar->RocketUI()->SetActive(false);
    }
    ResetScrollPosition();
}

void BaseFullscreenUI::OnClosed() {
    GameSession::Current()->SceneTransition()->FadeOut();
    CloseableUI::OnClosed();
}

void BaseFullscreenUI::ResetScrollPosition() {
    // The field is optional, so a centre without scrolling leaves it null. ScrollRoutine() has no
    // such check and needs it set.
    if (scrollContent) {
        scrollContent->SetAnchoredPosition({scrollContent->AnchoredPosition().x, 0});
    }
}

void BaseFullscreenUI::ScrollTo(Engine::Ref<Engine::RectTransform> element) {
    scrollRoutine.Start(ScrollRoutine(element));
}

Engine::Routine BaseFullscreenUI::ScrollRoutine(Engine::Ref<Engine::RectTransform> element) {
    // Content that was just shown or filled may not be laid out yet, so its position is measured a
    // few frames later.
    for (int frame = 0; frame < LayoutSettleFrames; ++frame) {
        co_await Engine::NextFrame();
    }
    const Engine::Vec2 start = scrollContent->AnchoredPosition();
    // The element's offset inside the content, negated: an element at y = -300 gives a goal of
    // 300, which raises the content by that much.
    const Engine::Vec2 goal{start.x, -scrollContent->Object().WorldToLocal(element->Object().Position()).y};
    for (float progress = 0; progress < 1;) {
        // Progress grows by 5 per second, so a scroll takes about 0.2 seconds at any distance. The
        // cap at 1 makes a long last frame land on the goal instead of beyond it.
        progress += Engine::Time::Delta() * ScrollSpeed;
        scrollContent->SetAnchoredPosition(Engine::LerpUnclamped(start, goal, std::min(progress, 1.0f)));
        co_await Engine::NextFrame();
    }
}
