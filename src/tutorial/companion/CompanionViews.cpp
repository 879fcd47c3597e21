#include "tutorial/companion/CompanionViews.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/effects/AnimatorExtensions.h"
#include "ui/stack/CloseableUIManager.h"

namespace Kestrune::Tutorial {

ENGINE_REGISTER(TutorialCompanionBig);
ENGINE_REGISTER(TutorialCompanionSmall);

namespace {

/// The companion has flown in by then.
constexpr float INITIAL_DELAY = 1.2f;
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
    showTextRoutine.Stop();
    acceptsClicksAfter = Engine::Time::Now() + (isTyping ? DEFAULT_CLICK_DELAY : 0);
    if (isTyping) {
        OnTypewriterComplete();
        return;
    }
    while (nextSpeech < dialogSkips.size() && dialogSkips[nextSpeech]) {
        ++nextSpeech;
    }
    if (nextSpeech < speeches.size()) {
        showTextRoutine.Start(Type(nextSpeech++));
    } else {
        OnComplete.Raise();
    }
}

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

void TutorialCompanionSmall::Show(CompanionAnchor anchor, const Speech& speech, bool enableFullScreenButton) {
    const bool isOnTheLeft = anchor <= CompanionAnchor::BotLeft;
    const Panel& bubble = isOnTheLeft ? leftCompanion : rightCompanion;
    leftCompanion.animator->SetActive(isOnTheLeft);
    rightCompanion.animator->SetActive(!isOnTheLeft);
    bubble.animator->Object().SetParent(pivots.at(static_cast<std::size_t>(anchor)), Engine::Keep::Local);
    fullScreenButton->SetActive(enableFullScreenButton);
    SetActive(true);
    BaseTutorialCompanion::Show(bubble, speech);
}

void TutorialCompanionSmall::Hide(bool instantHide) {
    BaseTutorialCompanion::Hide(instantHide);
    fullScreenButton->SetActive(false);
}

} // namespace Kestrune::Tutorial
