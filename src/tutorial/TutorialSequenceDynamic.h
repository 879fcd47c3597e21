#pragma once

#include "engine/scene/Template.h"
#include "tutorial/ITutorialSequence.h"

struct DynamicSequenceStepModel;
struct TutorialDynamicSequenceModel;

/// Starts every step that is not complete yet, all at once. Each decides by itself when to speak and when it is done.
class TutorialSequenceDynamic final : public Engine::Component, public ITutorialSequence {
public:
    Engine::Event<TutorialStepId> OnStepEnd;

    void Setup(TutorialDynamicSequenceModel& newModel);

    /// The first live step of a class, or null.
    template <class Step>
    Engine::Ref<Step> GetStep() const {
        return GetInChildren<Step>();
    }

    bool InProgress() const override;
    TutorialSequenceId SequenceId() const override { return TutorialSequenceId::Dynamic; }
    /// Throws InvalidOperation, since many steps run at once.
    TutorialStepId CurrentStepId() const override;

    void EndStep(TutorialStepId stepId) override;
    void SetStepAsCompleted(const TutorialStep& step) override;

    bool WasStepTriggered(TutorialStepId) const override { return true; }
    /// An id that is no dynamic step counts as complete.
    bool IsStepComplete(TutorialStepId stepId) const override;
    bool IsStepInProgress(TutorialStepId stepId) const override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override;

    void StartStep(const Engine::Prototype<TutorialStep>& stepTemplate, DynamicSequenceStepModel& record);
    void HandleStepEnd(TutorialStep& step);
    void OnRemoteConfigApplied();
    Engine::Ref<TutorialStep> FindActiveStep(TutorialStepId stepId) const;

    std::vector<Engine::Prototype<TutorialStep>> tutorialStepsTemplates;

    TutorialDynamicSequenceModel* model = nullptr;
    std::vector<Engine::Ref<TutorialStep>> activeSteps;
};
