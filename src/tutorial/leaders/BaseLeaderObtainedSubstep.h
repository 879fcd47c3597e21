#pragma once

#include "engine/scene/Component.h"
#include "tutorial/Listener.h"

class LeaderTutorialStep;
class TutorialHand;

/// One stretch of a leader tutorial. It locks what the player must not touch, points at the one control to use, and
/// waits for the event that proves it was used. Whatever it locked through this base is released when it stops.
class BaseLeaderObtainedSubstep : public Engine::Component {
public:
    void Start(LeaderTutorialStep& owner);
    void Stop();

protected:
    virtual void OnSubstepStart() = 0;
    /// Undoes what only this kind of substep does.
    virtual void Cleanup() {}

    /// A restart will go on with the next substep.
    void SetAsEnded();
    /// Stops this substep and starts the next. Does nothing the second time.
    void End();

    /// A dialogue, after which the substep ends.
    void SayAndEnd(std::string speechTerm);
    void Say(std::string speechTerm);
    void SayOverLootBox(std::string speechTerm);
    void AfterResults(std::function<void()> then);

    /// The tabs, the back key, the settings and the launch button, and the scrolling of the collection.
    void DisableButtons() { SetButtonsEnabled(false); }

    Engine::Ref<TutorialHand> tutorialHand;
    Listener listen;

private:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override;
    void SetButtonsEnabled(bool enabled);

    /// Null unless the substep is running.
    Engine::Ref<LeaderTutorialStep> parent;
    bool areButtonsDisabled = false;
};
