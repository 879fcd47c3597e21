#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "gamedata/ids/ResearchId.h"
#include "research/ResearchType.h"

class ContinuousFillBarUI;
class GameInfo;

/// The rocket bar of a hangar's panel on the map. For a hangar that is not on screen it includes what that hangar has
/// earned while the player was elsewhere.
class HangarObjectiveUI final : public Engine::Tracked {
public:
    void Setup(GameInfo& hangar);
    void ShowProgress();
    /// Stops following research and idle rewards.
    void Dispose();

    bool IsCurrentHangar() const;
    Number MoneyRewardPerSecond() const { return moneyRewardPerSecond; }
    /// What the hangar has earned since it was last played.
    Number IdleMoney() const;

    void Describe(Engine::Fields& fields);

private:
    void EvaluateRates();
    void OnResearchUpgraded(HangarId hangar, ResearchId research, ResearchType type);
    float BuildRatio() const;

    Engine::Ref<ContinuousFillBarUI> progressBar;

    Engine::Ref<GameInfo> gameInfo;
    Number moneyRewardPerSecond;
    Number scienceGoal;
};
