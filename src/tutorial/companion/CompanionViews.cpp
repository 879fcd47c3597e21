/*
 * Shows the companion's speeches page by page, in a large dialogue or a small bubble that makes
 * way for buttons. A derived Show places and activates its panel, then the base Show splits the
 * text and starts the first page. From there accepted clicks drive EvaluateNextSpeech, which
 * completes the page being typed or starts the next, and raises OnComplete when none is left.
 * Typing and the exit animation share one routine, so a new speech also ends a pending exit.
 */
#include "tutorial/companion/CompanionViews.h"

#include "engine/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "inventory/drops/DropItem.h"
#include "ui/effects/AnimatorExtensions.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/world/ClearSpot.h"

namespace Kestrune::Tutorial {

ENGINE_REGISTER(TutorialCompanionBig);
ENGINE_REGISTER(TutorialCompanionSmall);

namespace {

/// The companion has flown in by then.
constexpr float INITIAL_DELAY = 1.2f;
/// The sizes that a bubble may take to find room beside the buttons, the largest first; smaller would be hard to read.
constexpr std::array BUBBLE_SIZES{1.0f, 0.9f, 0.8f};
/// The air that it keeps between itself and a button, as a share of its height.
constexpr float BUBBLE_GAP = 0.04f;
/// Keeps a double tap from turning a page unread.
constexpr float DEFAULT_CLICK_DELAY = 0.5f;
constexpr char PAGE_BREAK = '\f';
constexpr std::string_view ESCAPED_PAGE_BREAK = "\\f";

} // namespace

void BaseTutorialCompanion::Panel::Describe(Engine::Fields& fields) {
    fields("animator", animator);
    fields("textField", textField);
    fields("portrait", portrait);
    fields("nextButton", nextButton);
    fields("dialogueEndIndicator", dialogueEndIndicator);
}

// Escaped breaks are replaced before the split, so both kinds count alike. Pages are numbered
// after the empty ones are dropped: two breaks in a row between A and B give pages 0 and 1, and
// dialogSkips follows those numbers.
std::vector<std::string> BaseTutorialCompanion::PagesOf(std::string_view term) {
    std::string text = Engine::Localization::Translate(term);
    for (std::size_t at = 0; (at = text.find(ESCAPED_PAGE_BREAK, at)) != std::string::npos;) {
        text.replace(at, ESCAPED_PAGE_BREAK.size(), 1, PAGE_BREAK);
    }
    std::vector<std::string> pages;
    for (const auto page : std::views::split(text, PAGE_BREAK)) {
        if (!page.empty()) {
            pages.emplace_back(page.begin(), page.end());
        }
    }
    return pages;
}

// Keeps a pointer to the panel, which must therefore outlive the speech. isTyping is cleared
// before EvaluateNextSpeech, which would otherwise complete a page of the previous speech instead
// of starting this one.
void BaseTutorialCompanion::Show(const Panel& newPanel, const Speech& speech) {
    panel = &newPanel;
    speeches = PagesOf(speech.term);
    dialogSkips = speech.dialogSkips;
    nextSpeech = 0;
    isSpeaking = true;
    isTyping = false;

    panel->portrait->SetSprite(speech.pose);
    panel->nextButton->SetInteractable(true);
    panel->animator->Play("Enter");
    EvaluateNextSpeech();
}

void BaseTutorialCompanion::OnClickContinue() {
    if (isSpeaking && Engine::Time::Now() > acceptsClicksAfter) {
        EvaluateNextSpeech();
    }
}

void BaseTutorialCompanion::EvaluateNextSpeech() {
    // The typing loop has to end first, or it would shorten the visible text again after the page
    // was completed.
    showTextRoutine.Stop();
    // Worked out before OnTypewriterComplete clears isTyping. A click at 10.0 that completes a
    // page blocks clicks up to and including 10.5; one that turns a page adds no delay.
    acceptsClicksAfter = Engine::Time::Now() + (isTyping ? DEFAULT_CLICK_DELAY : 0);
    if (isTyping) {
        OnTypewriterComplete();
        return;
    }
    // Pages beyond the end of the skip list are shown: with three pages and the skips true, false,
    // pages 1 and 2 are typed out.
    while (nextSpeech < dialogSkips.size() && dialogSkips[nextSpeech]) {
        ++nextSpeech;
    }
    if (nextSpeech < speeches.size()) {
        showTextRoutine.Start(Type(nextSpeech++));
    } else {
        OnComplete.Raise();
    }
}

// Reveals one more character per frame, so 60 characters take 60 frames. isTyping is set before
// the initial delay, so a tap during the delay already completes the page.
Engine::Routine BaseTutorialCompanion::Type(std::size_t speechIndex) {
    Engine::Label& text = *panel->textField;
    isTyping = true;
    text.SetText(speeches[speechIndex]);
    text.SetVisibleCharacters(0);
    panel->dialogueEndIndicator->SetActive(false);
    OnTypewriterStart(speechIndex);

    if (speechIndex == 0) {
        co_await Engine::Seconds(INITIAL_DELAY);
    }
    for (int shown = 1; shown <= text.CharacterCount(); ++shown) {
        text.SetVisibleCharacters(shown);
        co_await Engine::NextFrame();
    }
    OnTypewriterComplete();
}

void BaseTutorialCompanion::OnTypewriterComplete() {
    isTyping = false;
    panel->textField->SetVisibleCharacters(Engine::Label::AllCharacters);
    panel->dialogueEndIndicator->SetActive(true);
}

void BaseTutorialCompanion::Hide(bool instantHide) {
    // Lets only the first call after a show start the exit, so a repeated one does not restart the
    // animation.
    const bool wasSpeaking = std::exchange(isSpeaking, false);
    if (instantHide || !IsActiveInHierarchy()) {
        SetActive(false);
    } else if (wasSpeaking) {
        panel->nextButton->SetInteractable(false);
        showTextRoutine.Start(Exit());
    }
}

Engine::Routine BaseTutorialCompanion::Exit() {
    panel->animator->Play("Exit");
    co_await Engine::Seconds(AnimatorExtensions::GetClipDuration(*panel->animator, 0));
    SetActive(false);
}

void TutorialCompanionBig::Describe(Engine::Fields& fields) {
    fields("dialogue", dialogue);
    fields("titleText", titleText);
    fields("lowPivot", lowPivot);
    fields("raisedPivot", raisedPivot);
    fields("lowShade", lowShade);
}

void TutorialCompanionBig::OnCreate() {
    dialogue.nextButton->OnClick.Add(this, [this] { OnClickContinue(); });
}

void TutorialCompanionBig::Show(std::string_view titleTerm, const Speech& speech) {
    // Saved only once until Hide, because a second Show would otherwise save the false set by the
    // first, and the back key would stay off.
    if (const auto screens = CloseableUIManager::Current(); screens && !backButtonPreviousState) {
        backButtonPreviousState = screens->HandleBackButton();
        screens->SetHandleBackButton(false);
    }
    titles = titleTerm.empty() ? std::vector<std::string>() : PagesOf(titleTerm);
    titleText->Object().Parent()->SetActive(!titles.empty());
    dialogue.animator->Object().SetParent(speech.isRaised ? raisedPivot : lowPivot, Engine::Keep::Local);
    lowShade->SetActive(!speech.isRaised);
    SetActive(true);
    BaseTutorialCompanion::Show(dialogue, speech);
}

void TutorialCompanionBig::OnTypewriterStart(std::size_t speechIndex) {
    // With two titles, pages 0, 1 and 2 get titles 0, 1 and 1.
    if (!titles.empty()) {
        titleText->SetText(titles[std::min(speechIndex, titles.size() - 1)]);
    }
}

void TutorialCompanionBig::Hide(bool instantHide) {
    BaseTutorialCompanion::Hide(instantHide);
    const std::optional<bool> previous = std::exchange(backButtonPreviousState, std::nullopt);
    if (const auto screens = CloseableUIManager::Current(); screens && previous) {
        screens->SetHandleBackButton(*previous);
    }
}

void TutorialCompanionSmall::Describe(Engine::Fields& fields) {
    fields("leftCompanion", leftCompanion);
    fields("rightCompanion", rightCompanion);
    fields("fullScreenButton", fullScreenButton);
    fields("pivots", pivots);
}

void TutorialCompanionSmall::OnCreate() {
    for (const auto& button : {leftCompanion.nextButton, rightCompanion.nextButton, fullScreenButton}) {
        button->OnClick.Add(this, [this] { OnClickContinue(); });
    }
}

// Resets offset and scale because KeepOffButtons may have changed them for an earlier speech, and
// calls it at the end so that the bubble makes room without waiting for LateTick.
void TutorialCompanionSmall::Show(CompanionAnchor anchor, const Speech& speech, bool enableFullScreenButton) {
    // Relies on the enum listing the left anchors first: TopLeft to BotLeft are 0 to 3, so
    // MidRight, 5, takes the right panel and pivot 5.
    const bool isOnTheLeft = anchor <= CompanionAnchor::BotLeft;
    const Panel& bubble = isOnTheLeft ? leftCompanion : rightCompanion;
    leftCompanion.animator->SetActive(isOnTheLeft);
    rightCompanion.animator->SetActive(!isOnTheLeft);
    bubble.animator->Object().SetParent(pivots.at(static_cast<std::size_t>(anchor)), Engine::Keep::Local);
    bubble.animator->Object().Get<Engine::RectTransform>()->SetAnchoredPosition(Engine::Vec2(0));
    bubble.animator->Object().SetLocalScale(Engine::Vec3(1));
    shown = &bubble;
    SetTouchesThrough(false);
    fullScreenButton->SetActive(enableFullScreenButton);
    SetActive(true);
    BaseTutorialCompanion::Show(bubble, speech);
    KeepOffButtons();
}

void TutorialCompanionSmall::Hide(bool instantHide) {
    BaseTutorialCompanion::Hide(instantHide);
    fullScreenButton->SetActive(false);
}

bool TutorialCompanionSmall::IsBubble(const Engine::SceneObject& object) const {
    return shown && object.IsInside(shown->animator->Object());
}

void TutorialCompanionSmall::LateTick() {
    if (IsSpeaking()) {
        // Comes first because it decides whether touches pass through, which ReadTapThrough then
        // acts on.
        KeepOffButtons();
        ReadTapThrough();
    }
}

// Measures in screen pixels and searches for a free height within the pivots' parent; moveTo turns
// the result back into layout units.
void TutorialCompanionSmall::KeepOffButtons() {
    if (!shown || fullScreenButton->Object().IsActiveSelf()) {
        return;
    }
    Engine::SceneObject& bubble = shown->animator->Object();
    Engine::RectTransform& rect = *bubble.Get<Engine::RectTransform>();
    Engine::RectTransform::UpdateLayouts();
    const Engine::Rect area = rect.ScreenRect();
    const float scale = bubble.LocalScale().x;
    // Both are divided by below: the scale in boxAt, the height in moveTo.
    if (area.IsEmpty() || scale <= 0) {
        return;
    }
    const Engine::Rect room = pivots.front()->Parent()->Get<Engine::RectTransform>()->ScreenRect();
    // The whole companion, whose dialogue and full-screen button cover everything only while they show. What workers
    // drop comes and goes too fast to make way for.
    const Engine::SceneObject& companion = *Object().Parent();
    std::vector<Engine::Rect> buttons;
    for (const Engine::ScreenSurvey::Item& item : Engine::ScreenSurvey::Uncovered(&companion)) {
        if (!item.object->IsInside(companion) && !item.object->GetInParents<DropItem>()) {
            buttons.push_back(item.area);
        }
    }
    // Scaling leaves the pivot in place, so this is the screen point from which boxAt grows or
    // shrinks the box.
    const Engine::Vec2 pivot = area.min + area.Size() * rect.Pivot();
    // With a little air around it.
    const auto boxAt = [&](float size) {
        // Relative to the present scale, so repeated calls do not compound. From 0.8 to 1.0 the
        // ratio is 1.25: 200 pixels of height become 250, and a gap of 10 on each side makes 270.
        const float ratio = size / scale;
        const Engine::Rect box{pivot + (area.min - pivot) * ratio, pivot + (area.max - pivot) * ratio};
        const float gap = box.Height() * BUBBLE_GAP;
        return Engine::Rect{box.min - gap, box.max + gap};
    };
    const auto clearMiddle = [&](const Engine::Rect& box) {
        return ClearSpot::NearestClearY(box, buttons, room.min.y, room.max.y);
    };
    const auto moveTo = [&](float size, const Engine::Rect& box, float middle) {
        // A height of 100 units at scale 0.8 that covers 160 pixels gives 0.5 units per pixel, so
        // a move of 30 pixels adds 15.
        const float unitsPerPixel = rect.Height() * scale / area.Height();
        bubble.SetLocalScale(Engine::Vec3(size));
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Engine::Vec2(0, (middle - box.Center().y) * unitsPerPixel));
    };
    // Where it stands is as good as any while it is clear; else the nearest clear height, at the largest size that has
    // one.
    if (const Engine::Rect here = boxAt(scale); clearMiddle(here) == here.Center().y) {
        // A bubble shrunk earlier keeps its size while its place stays clear; larger sizes are
        // tried again only when it has to move.
        SetTouchesThrough(false);
        return;
    }
    for (const float size : BUBBLE_SIZES) {
        const Engine::Rect box = boxAt(size);
        if (const auto middle = clearMiddle(box)) {
            moveTo(size, box, *middle);
            SetTouchesThrough(false);
            return;
        }
    }
    // Else, at its smallest, where it hides the least of them.
    const Engine::Rect smallest = boxAt(BUBBLE_SIZES.back());
    moveTo(BUBBLE_SIZES.back(), smallest, ClearSpot::LeastCoveringY(smallest, buttons, room.min.y, room.max.y));
    SetTouchesThrough(true);
}

// Sets both panels, so neither keeps an old setting when a later speech uses the other side.
// Turning it off also forgets a touch that was being followed.
void TutorialCompanionSmall::SetTouchesThrough(bool through) {
    letsTouchesThrough = through;
    for (const Panel* each : {&leftCompanion, &rightCompanion}) {
        each->animator->Object().Get<Engine::CanvasGroup>()->SetTouchable(!through);
    }
    wasTouchedThrough &= through;
}

// While a pointer is down, each frame overwrites the record, and the first frame without one acts
// on the last value. A press that began inside the bubble and ended undragged thus counts as one
// click, still subject to the delay in OnClickContinue.
void TutorialCompanionSmall::ReadTapThrough() {
    const Engine::PointerEvent* touch = Engine::EventSystem::CurrentPointer();
    if (!letsTouchesThrough) {
        wasTouchedThrough = false;
    } else if (touch) {
        wasTouchedThrough =
            !touch->isDragging &&
            shown->animator->Object().Get<Engine::RectTransform>()->ContainsScreenPoint(touch->pressPosition);
    } else if (std::exchange(wasTouchedThrough, false)) {
        OnClickContinue();
    }
}

} // namespace Kestrune::Tutorial
