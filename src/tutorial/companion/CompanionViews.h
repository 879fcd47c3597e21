#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "tutorial/companion/CompanionAnchor.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Kestrune::Tutorial {

/// What a view is given to show.
struct Speech {
    std::string term;
    const Engine::Sprite* pose = nullptr;
    /// A dialogue stands at the bottom of the screen, unless that is where it sends the player.
    bool isRaised = false;
    /// True for each page that is passed over.
    std::vector<bool> dialogSkips;
};

/// A view of the companion. It splits a speech into pages and types each out; a tap completes the page, and the next
/// one turns it.
class BaseTutorialCompanion : public Engine::Component {
public:
    /// The last page has been read.
    Engine::Event<> OnComplete;

    /// Translates a term and splits it at form feeds, real or escaped. Empty pages are dropped.
    static std::vector<std::string> PagesOf(std::string_view term);

    /// From a show until the hide, though the view takes a moment longer to leave.
    bool IsSpeaking() const { return isSpeaking; }
    virtual void Hide(bool instantHide);

protected:
    /// The widgets of one panel. The small view has two, one for each side of the screen.
    struct Panel {
        void Describe(Engine::Fields& fields);

        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Label> textField;
        Engine::Ref<Engine::Image> portrait;
        Engine::Ref<Engine::Button> nextButton;
        Engine::Ref<Engine::SceneObject> dialogueEndIndicator;
    };

    void Show(const Panel& newPanel, const Speech& speech);
    void OnClickContinue();
    virtual void OnTypewriterStart(std::size_t /*speechIndex*/) {}

private:
    void EvaluateNextSpeech();
    Engine::Routine Type(std::size_t speechIndex);
    void OnTypewriterComplete();
    Engine::Routine Exit();

    const Panel* panel = nullptr;
    std::vector<std::string> speeches;
    std::vector<bool> dialogSkips;
    std::size_t nextSpeech = 0;
    double acceptsClicksAfter = 0;
    bool isSpeaking = false;
    bool isTyping = false;
    UniqueCoroutine showTextRoutine{*this};
};

/// The dialogue that takes every touch, and the back key, until it has been read.
class TutorialCompanionBig final : public BaseTutorialCompanion {
public:
    /// The title may have pages too; its last one stays for the rest of the speech.
    void Show(std::string_view titleTerm, const Speech& speech);
    void Hide(bool instantHide) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnTypewriterStart(std::size_t speechIndex) override;

    Panel dialogue;
    /// Its parent is the name plate.
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::SceneObject> lowPivot;
    Engine::Ref<Engine::SceneObject> raisedPivot;
    Engine::Ref<Engine::SceneObject> lowShade;

    std::vector<std::string> titles;
    std::optional<bool> backButtonPreviousState;
};

/// The bubble at the edge of the screen, which leaves the game playable around it. It stands at its anchor's height
/// unless that would put it over something that the player could tap: then it moves up or down along its edge, as
/// little as it can, and does so again whenever the screen beneath it changes. Where no height is clear, it stays and
/// lets the touches through to what lies beneath, and a tap on it then also reads it.
class TutorialCompanionSmall final : public BaseTutorialCompanion {
public:
    /// With the full-screen button, a tap anywhere goes to the bubble, which then stays at its anchor.
    void Show(CompanionAnchor anchor, const Speech& speech, bool enableFullScreenButton);
    void Hide(bool instantHide) override;

    /// Whether the object is, or is in, the bubble that shows; the full-screen button is not.
    bool IsBubble(const Engine::SceneObject& object) const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void LateTick() override;

    void KeepOffButtons();
    void SetTouchesThrough(bool through);
    /// A tap that went through the bubble to what lies beneath reads it too.
    void ReadTapThrough();

    Panel leftCompanion;
    Panel rightCompanion;
    Engine::Ref<Engine::Button> fullScreenButton;
    /// In the order of CompanionAnchor.
    std::vector<Engine::Ref<Engine::SceneObject>> pivots;

    const Panel* shown = nullptr;
    bool letsTouchesThrough = false;
    /// Whether the touch of the last frame landed on the bubble while it let touches through.
    bool wasTouchedThrough = false;
};

} // namespace Kestrune::Tutorial
