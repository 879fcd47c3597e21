#pragma once

#include "engine/scene/Component.h"
#include "foundation/states/ManualStateMachine.h"

namespace Engine {
class Image;
}

/// One look of a chest on the launch track.
class EndGameRewardSequenceElementUIState : public Engine::Component {
public:
    void Setup(std::string_view rewardId);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> rewardIcon;
};

class EndGameRewardSequenceElementUICompleted final : public EndGameRewardSequenceElementUIState {};
class EndGameRewardSequenceElementUICurrent final : public EndGameRewardSequenceElementUIState {};
class EndGameRewardSequenceElementUINext final : public EndGameRewardSequenceElementUIState {};

/// One launch's chest on the track. Launches are counted from 0 here.
class EndGameRewardSequenceElementUI final : public Engine::Component {
public:
    /// When the track steps on, the shown launch's chest is about to be ticked off and the next one to light up.
    /// Otherwise the shown launch's own chest lights up.
    void Setup(std::string_view rewardId, int shownLaunch, int ownLaunch, bool stepsOn);
    Engine::Routine Animate();

private:
    void Describe(Engine::Fields& fields) override;

    void SetCompletedState() { states.ChangeState<EndGameRewardSequenceElementUICompleted>(); }
    void SetCurrentState() { states.ChangeState<EndGameRewardSequenceElementUICurrent>(); }
    void SetNextState() { states.ChangeState<EndGameRewardSequenceElementUINext>(); }

    ManualStateMachine<EndGameRewardSequenceElementUIState> states;
    int rocketsLaunched = 0;
    int currentRewardSequence = 0;
    bool hasNext = false;
};

/// The track of launch chests on the results screen. It shows a block of launches, steps on by one, and turns to the
/// next block after the last.
class EndGameRewardSequenceUI final : public Engine::Component {
public:
    /// Takes the shown launch, counted from 0.
    void Setup(int shownLaunch, bool hasNext);
    Engine::Routine Animate();

private:
    std::vector<Engine::Ref<EndGameRewardSequenceElementUI>> Elements() const;
    Engine::Routine AnimateElements();
    Engine::Routine AnimateReposition();

    int rocketsLaunched = 0;
    bool isLastElement = false;
};
