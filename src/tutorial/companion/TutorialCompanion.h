#pragma once

#include "tutorial/companion/CompanionViews.h"
#include "ui/layout/CanvasId.h"

class CanvasSortingOrder;
class TutorialStep;

/// The character who leads the tutorial. It makes one speech at a time, as a dialogue or in a bubble, in the name of
/// the step that has borrowed it from the TutorialCompanionController. An end callback dies with that step.
class TutorialCompanion final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view COMPANION_DEFAULT_NAME_TERM = "Main/tutorial_companion_name_02";

    /// Raised after the end callback of a speech that was read to its end.
    Engine::Event<> OnSpeechRead;

    /// If the remote settings hide the speech, the callback runs on the next frame, or with `callOnRemoteSkip` off,
    /// never.
    void ShowBig(std::string_view speechTerm, Callback endCallback = {}, bool callOnRemoteSkip = true);
    void ShowBig(std::string_view titleTerm, std::string_view speechTerm, Callback endCallback, bool callOnRemoteSkip);
    void ShowSmall(CompanionAnchor anchor, std::string_view speechTerm, Callback endCallback = {},
                   bool enableFullscreenButton = false);
    /// The callback runs once, when the bubble is read, replaced or out of time; at once if it is hidden remotely.
    void ShowSmallTimed(CompanionAnchor anchor, std::string_view speechTerm, float duration, Callback endCallback = {});
    /// Takes back the step's own speech, without its callback, and any bubble of the step that is to be said again.
    void Hide(const TutorialStep& caller, bool instantHide);

    /// The bubbles that the step asks for from now on stand only while the condition holds. One that is up when it
    /// fails makes way: a timed one is over then, as if out of time, and one to be read is said again once it holds.
    void SetShownWhile(std::function<bool()> condition);
    /// A new step finds the companion on its usual layer, with no condition on its bubbles.
    void SetStep(TutorialStep& borrower);
    void SetSortingOrder(CanvasId canvasId);

    /// From the start, the last bubble that another step's speech has cut short, or a screen, and that may stand now,
    /// unless something is being said. The lender calls it whenever nobody holds the companion.
    void SayAgainWhatWasCut();

    /// The step whose dialogue the player is reading, or null.
    Engine::Ref<TutorialStep> StepInDialogue() const { return bigCompanion->IsSpeaking() ? speaker : nullptr; }

private:
    /// A bubble as it was asked for, so that it can be said again from the start when another step has cut it short.
    struct Bubble {
        Engine::Ref<TutorialStep> step;
        CompanionAnchor anchor{};
        std::string speechTerm;
        Callback endCallback;
        bool enableFullscreenButton = false;
        /// Set for a timed bubble, whose callback has run when it was cut.
        std::optional<float> duration;
        CanvasId canvasId{};
        std::function<bool()> shownWhile;
    };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;

    /// Clears the way for a speech and returns it, unless the remote settings hide it.
    std::optional<Kestrune::Tutorial::Speech> Begin(std::string_view speechTerm, Callback endCallback, bool callOnSkip);
    const std::vector<bool>* FindDialogSkips(std::string_view speechTerm) const;
    void HideViews(bool instantHide);
    void Complete();
    void MakeWay();
    Engine::Routine CompleteAfter(float seconds);

    Engine::Ref<Kestrune::Tutorial::TutorialCompanionBig> bigCompanion;
    Engine::Ref<Kestrune::Tutorial::TutorialCompanionSmall> smallCompanion;
    Engine::Ref<CanvasSortingOrder> sortingOrder;
    const Engine::Sprite* defaultPose = nullptr;
    /// By speech term.
    std::map<std::string, const Engine::Sprite*> poses;
    std::vector<std::string> raisedSpeeches;

    CanvasId usualLayer{};
    std::function<bool()> shownWhile;
    Engine::Ref<TutorialStep> step;
    /// Differs from the borrower when a step has left its speech standing and given the companion back.
    Engine::Ref<TutorialStep> speaker;
    Callback onSpeechEnd;
    /// The bubble on the screen, while there is one.
    std::optional<Bubble> bubble;
    /// The newest last.
    std::vector<Bubble> cutShort;
    UniqueCoroutine timedShowRoutine{*this};
};
