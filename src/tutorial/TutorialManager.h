#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/TutorialStepId.h"
#include "tutorial/TutorialSequenceId.h"

class ITutorialSequence;
class TutorialCompanionController;
class TutorialSequence;
class TutorialSequenceDynamic;
class TutorialStep;
struct TutorialModel;
struct TutorialRemoteSettings;

/// The root of the tutorial. It binds the sequences to the saved progress, and answers the questions by which the rest
/// of the game unlocks its features. Naming a sequence that does not exist throws InvalidOperation.
class TutorialManager final : public Engine::Component {
public:
    /// An ordered sequence has ended.
    Engine::Event<TutorialSequenceId> OnTutorialSequenceEnd;

    /// Starts the running main step and every dynamic step that is not complete.
    void Setup(TutorialModel& model);

    bool InProgress(TutorialSequenceId sequenceId) const;
    bool InProgress(TutorialSequenceId sequenceId, TutorialStepId stepId) const;
    bool IsStepComplete(TutorialSequenceId sequenceId, TutorialStepId stepId) const;
    /// Whether the step is running or complete.
    bool WasStepTriggered(TutorialSequenceId sequenceId, TutorialStepId stepId) const;

    void SetStepAsCompleted(TutorialSequenceId sequenceId, const TutorialStep& step);
    void EndStep(TutorialSequenceId sequenceId, TutorialStepId stepId);

    ITutorialSequence& GetSequence(TutorialSequenceId sequenceId) const;
    TutorialCompanionController& Companion() const;
    /// The step's entry in the remote settings, or null. It is good until the next fetch.
    static const TutorialRemoteSettings* TryGetSettings(TutorialStepId stepId);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<TutorialSequence>> sequences;
    Engine::Ref<TutorialSequenceDynamic> dynamicSequence;
    std::shared_ptr<TutorialCompanionController> companion;
};
