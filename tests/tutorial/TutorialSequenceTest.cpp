/*
 * Runs a TutorialManager over small scripted steps to check their order, saved progress, failing
 * ends and remote skips. StartSession builds a new manager and hands it the fixture's progress,
 * which outlives each manager, so a second call resumes where the first stopped. Progress and
 * remote settings are therefore prepared before that call.
 */
#include "services/remote/RemoteSettings.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModel.h"
#include "tutorial/TutorialStep.h"

namespace {

using enum TutorialStepId;
constexpr auto Main = TutorialSequenceId::Main;
constexpr auto Dynamic = TutorialSequenceId::Dynamic;

/// Stands in for any step, and does only what its template or the test says.
class ScriptedStep final : public TutorialStep {
public:
    using TutorialStep::SetAsEnded;
    using TutorialStep::SetSubstep;

    TutorialStepId StepId() const override { return id; }

private:
    void Describe(Engine::Fields& fields) override {
        fields("id", id);
        fields.Optional("endsAtOnce", endsAtOnce);
        fields.Optional("failsToLeave", failsToLeave);
    }

    void OnStepStart(int savedSubstep, TutorialSequenceId owner) override {
        TutorialStep::OnStepStart(savedSubstep, owner);
        // Ends from within its own start, after the base class has started the step, so the
        // sequence has to cope with a step that is over before its start returns.
        if (endsAtOnce) {
            End();
        }
    }

    void OnLeave() override {
        if (failsToLeave) {
            // Plays a step whose clean-up fails, to show that its end is recorded all the same.
            throw Engine::InvalidOperation("stuck in the door");
        }
    }

    TutorialStepId id{};
    bool endsAtOnce = false;
    bool failsToLeave = false;
};

ENGINE_REGISTER(ScriptedStep);

class TutorialSequences : public GameTest {
protected:
    TutorialSequences() { Boot(SampleSave("AfterTutorial")); }

    /// Starts the tutorial over the saved progress, as a new session would.
    void StartSession() {
        // The old manager goes, with a frame to do so, before the next is made, so two never work
        // on the same progress.
        if (tutorial) {
            tutorial->Object().Destroy();
            Step();
        }
        tutorial = Make(R"(
            TutorialManager: {}
            children:
              Companion: {use: UI/Tutorial/Companion}
              Main:
                TutorialSequence: {sequenceIdentifier: Main, tutorialSteps: [../Steps/A, ../Steps/B, ../Steps/C]}
              Dynamic:
                TutorialSequenceDynamic: {tutorialStepsTemplates: [../Steps/X, ../Steps/Y]}
              Steps:
                active: false
                children:
                  A: {ScriptedStep: {id: HireDeliverer}}
                  B: {ScriptedStep: {id: HireElevator, endsAtOnce: true}}
                  C: {ScriptedStep: {id: HireEngineer}}
                  X: {ScriptedStep: {id: HelpLaunch}}
                  Y: {ScriptedStep: {id: MissionCenter, failsToLeave: true}}
        )")
                       ->Get<TutorialManager>();
        tutorial->Setup(progress);
    }

    ScriptedStep& Running(const char* sequence) {
        // Looks below the sequence's own object, where the running step is, and not among the
        // templates under Steps. A step must be running.
        return *tutorial->Object().Find(sequence)->GetInChildren<ScriptedStep>();
    }

    // Marks the step that fails to leave as done, which keeps it out of every test that does not
    // clear this list.
    void SetUp() override { progress.dynamicSequence.steps.push_back({.stepId = MissionCenter, .completed = true}); }

    TutorialModel progress;
    Engine::Ref<TutorialManager> tutorial;
};

TEST_F(TutorialSequences, MainStepsRunInOrderAndResumeAtTheirSubstep) {
    StartSession();
    EXPECT_TRUE(tutorial->InProgress(Main, HireDeliverer));
    EXPECT_TRUE(tutorial->WasStepTriggered(Main, HireDeliverer));
    EXPECT_FALSE(tutorial->IsStepComplete(Main, HireDeliverer));
    EXPECT_FALSE(tutorial->WasStepTriggered(Main, HireElevator));

    Running("Main").SetSubstep(4);
    Running("Main").End();
    // Ending A starts B, which ends at once, so C is running by now. Its substep is 0: the 4 set
    // on A is not carried over.
    EXPECT_TRUE(tutorial->IsStepComplete(Main, HireElevator));
    EXPECT_EQ(Running("Main").Substep(), 0);

    Running("Main").SetSubstep(2);
    StartSession();
    EXPECT_TRUE(tutorial->InProgress(Main, HireEngineer));
    EXPECT_EQ(Running("Main").Substep(), 2);

    // Only records the end: C stays in progress for this session, and the next one begins past it.
    Running("Main").SetAsEnded();
    EXPECT_TRUE(tutorial->InProgress(Main, HireEngineer));
    StartSession();
    EXPECT_FALSE(tutorial->InProgress(Main));
    // This step is not among the three scripted ones, yet it counts as complete once the sequence
    // is over.
    EXPECT_TRUE(tutorial->IsStepComplete(Main, NewPlanetUnlock));
}

TEST_F(TutorialSequences, DynamicStepsEndOnceAndForGoodEvenWhenLeavingFails) {
    progress.dynamicSequence.steps.clear();
    StartSession();
    EXPECT_FALSE(tutorial->IsStepComplete(Dynamic, MissionCenter));
    // A step that the dynamic sequence does not hold counts as complete.
    EXPECT_TRUE(tutorial->IsStepComplete(Dynamic, HireEngineer));

    // Announced first, because the error comes up during EndStep.
    ExpectError("stuck in the door");
    tutorial->EndStep(Dynamic, MissionCenter);
    StartSession();
    EXPECT_FALSE(tutorial->InProgress(Dynamic, MissionCenter));
    EXPECT_TRUE(tutorial->InProgress(Dynamic));

    ScriptedStep& last = Running("Dynamic");
    last.End();
    EXPECT_FALSE(tutorial->InProgress(Dynamic));
    ExpectError("multiple end attempts denied");
    last.End();
}

TEST_F(TutorialSequences, RemoteSettingsSkipStepsByNameOrNumber) {
    // Names match in any case and numbers work too, 104 being HelpLaunch. HireEngineer is listed
    // twice, and the first entry, which does not skip, decides.
    RemoteSettings::Tutorial::TutorialSettings.Refresh(R"({"entries": [
        {"step": "hiredeliverer", "skip": true}, {"step": "104", "skip": true},
        {"step": "HireEngineer"}, {"step": "HireEngineer", "skip": true}]})");
    StartSession();
    EXPECT_TRUE(tutorial->InProgress(Main, HireEngineer));
    EXPECT_TRUE(tutorial->IsStepComplete(Dynamic, HelpLaunch));
}

} // namespace
