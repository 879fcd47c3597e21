#include "rewards/idle/HangarIdleRewardManager.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "foundation/Mathn.h"
#include "gamedata/Settings.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveManager.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "rewards/idle/IdleRewardCalculator.h"
#include "services/remote/RemoteSettings.h"

namespace {

/// Null unless the hangar is on screen with a mission under way.
Engine::Ref<ObjectiveManager> RunningObjectives(HangarId hangar) {
    const auto spaceCenter = SpaceCenterSession::Current();
    return spaceCenter && spaceCenter->Id() == hangar ? spaceCenter->Mission()->ObjectiveManager() : nullptr;
}

/// The last seconds up to now, at the batteries that ran then, whether or not they have run out since.
Number IdleRewardOver(const Number& rate, double seconds) {
    const IncomeBoostManager& manager = IncomeBoostManager::Current();
    std::vector<IncomeBoostActivation> boosts;
    const Engine::DateTime start = Engine::DateTime::UtcNow().AddSeconds(-seconds);
    // Each with its start as the boost reads it, so that one the clock is behind counts from when it was seen so.
    const auto add = [&boosts](const IncomeBoostActivation& boost) {
        boosts.push_back(boost);
        boosts.back().startDate = boost.StartDate();
    };
    for (const auto& boost : manager.EndedIncomeBoosts()) {
        if (boost->EndDate() > start) {
            add(*boost);
        }
    }
    for (const auto& boost : manager.ActiveIncomeBoosts()) {
        add(*boost);
    }
    std::ranges::sort(boosts, {}, &IncomeBoostActivation::startDate);
    return IdleRewardCalculator::GetIdleReward(rate, seconds, boosts);
}

} // namespace

Number HangarIdleRewardManager::GetProductionPerSecond(const GameInfo& hangar) {
    return hangar.ProductionPerSecond();
}

Number HangarIdleRewardManager::GetIdleRewardPerSecond(const GameInfo& hangar) {
    return GetProductionPerSecond(hangar) * RemoteSettings::IdleReward::IdleRewardRatio.Value();
}

HangarId HangarIdleRewardManager::HangarId() const {
    return gameInfo.HangarId();
}

bool HangarIdleRewardManager::HasLastGameTime() const {
    return LastGameTimeDate() != Engine::DateTime::Min();
}

Engine::DateTime HangarIdleRewardManager::LastGameTimeDate() const {
    return gameInfo.LastGameTimeDate();
}

double HangarIdleRewardManager::SinceLastGameTime() const {
    return std::min<double>(RemoteSettings::IdleReward::IdleRewardCap.Value(),
                            (initialTime - LastGameTimeDate()).TotalSeconds());
}

double HangarIdleRewardManager::IdleTime() const {
    double away = resumedTime ? *resumedTime : (initialTime - LastGameTimeDate()).TotalSeconds();
    if (timeAwayLimit && !resumedTime) {
        away = std::min(away, *timeAwayLimit);
    }
    return std::min<double>(RemoteSettings::IdleReward::IdleRewardCap.Value(), away + addedTime);
}

Number HangarIdleRewardManager::CountTimeAway(double timeAway, bool wasPlayed) {
    if (resumedTime || storedReward) {
        return Number::Zero;
    }
    timeAwayLimit = std::max(timeAway, 0.0);
    if (wasPlayed || !HasLastGameTime()) {
        return Number::Zero;
    }
    const double since = SinceLastGameTime();
    const double away = std::clamp(*timeAwayLimit, 0.0, std::max(since, 0.0));
    if (since - away <= 0) {
        return Number::Zero;
    }
    // The earlier part of the absence, before the last seconds that the time away stands for.
    const Number elsewhere = Mathn::Max(MoneyRewardOver(since) - MoneyRewardOver(away), Number::Zero);
    gameInfo.SetLastGameTime(initialTime.AddSeconds(-away));
    GameSession& session = *GameSession::Current();
    session.Player().SoftCurrencyWallet().EarnSilent(elsewhere, CurrencyEarnSource::IdleReward);
    AdvanceObjective(elsewhere);
    session.SaveHangar(&gameInfo, false);
    return elsewhere;
}

bool HangarIdleRewardManager::HasIdleIntervalPassed() const {
    return IdleTime() > RemoteSettings::IdleReward::IdleRewardFrequency.Value();
}

bool HangarIdleRewardManager::HasResumeIntervalPassed() const {
    return IdleTime() > Settings::IdleRewardSettings::MINIMUM_RESUME_TIME;
}

Number HangarIdleRewardManager::GetMoneyReward(std::optional<Number> moneyRewardPerSecond) const {
    return MoneyRewardOver(IdleTime(), moneyRewardPerSecond);
}

Number HangarIdleRewardManager::MoneyRewardOver(double seconds, std::optional<Number> moneyRewardPerSecond) const {
    const Number rate = moneyRewardPerSecond ? *moneyRewardPerSecond : GetIdleRewardPerSecond(gameInfo);
    if (Mathn::IsApproximatelyZero(rate)) {
        return Number::Zero;
    }
    return IdleRewardOver(rate, seconds);
}

Number HangarIdleRewardManager::StoreIdleReward() {
    gameInfo.SetIdleRewardClaimed(false);
    if (!storedReward) {
        storedReward = GetMoneyReward();
    }
    return *storedReward;
}

void HangarIdleRewardManager::ResumeSavedOffer() {
    // The record stays as it is until the next save, so that a game ended before then offers it again.
    const GameInfoModel& model = gameInfo.Model();
    if (model.heldIdleRewardUntil == 0 || gameInfo.ClaimedIdleReward()) {
        return;
    }
    // The game clock never goes back, so only a damaged record can hold a moment after now, which adds nothing.
    const double closed = (initialTime - Engine::DateTime::FromBinary(model.heldIdleRewardUntil)).TotalSeconds();
    // What the record says it held, unless that is more than an offer of the whole cap would be now, as only a
    // damaged record can say.
    storedReward = Mathn::Min(model.heldIdleReward, MoneyRewardOver(RemoteSettings::IdleReward::IdleRewardCap.Value()));
    resumedTime = model.heldIdleTime;
    ExtendIdleReward(std::max(closed, 0.0));
}

void HangarIdleRewardManager::SaveOffer(Engine::DateTime countedUntil) {
    GameInfoModel& model = gameInfo.Model();
    model.heldIdleReward = StoreIdleReward();
    model.heldIdleTime = std::max(IdleTime(), 0.0);
    model.heldIdleRewardUntil = countedUntil.ToBinary();
}

void HangarIdleRewardManager::ForgetSavedOffer() {
    GameInfoModel& model = gameInfo.Model();
    model.heldIdleReward = Number::Zero;
    model.heldIdleTime = 0;
    model.heldIdleRewardUntil = 0;
}

Number HangarIdleRewardManager::ExtendIdleReward(double seconds) {
    if (!storedReward) {
        StoreIdleReward();
    }
    // An absence that the clock made negative must first come back to zero: time that went back is not paid again.
    const double heldTime = std::max(IdleTime(), 0.0);
    addedTime += seconds;
    const double counted = std::max(IdleTime(), 0.0) - heldTime;
    if (const Number rate = GetIdleRewardPerSecond(gameInfo); counted > 0 && !Mathn::IsApproximatelyZero(rate)) {
        *storedReward += IdleRewardOver(rate, counted);
    }
    return *storedReward;
}

void HangarIdleRewardManager::ApplyIdleReward(float multiplier, bool showParticles) {
    GameSession& session = *GameSession::Current();
    const Number amount = (storedReward ? *std::exchange(storedReward, std::nullopt) : GetMoneyReward()) * multiplier;
    if (showParticles) {
        session.Player().SoftCurrencyWallet().Earn(amount, CurrencyEarnSource::IdleReward);
    } else {
        session.Player().SoftCurrencyWallet().EarnSilent(amount, CurrencyEarnSource::IdleReward);
    }
    gameInfo.SetIdleRewardClaimed(true);
    ForgetSavedOffer();
    // The next absence begins now, also after a pause that no offer has followed yet, as one on the map does not:
    // the pause is part of what was just paid, or was the video's own.
    gameInfo.UpdateLastGameTime();
    AdvanceObjective(amount);
    session.SaveHangar(&gameInfo, true);
}

void HangarIdleRewardManager::AdvanceObjective(const Number& progress) {
    if (gameInfo.CurrentObjective()->state != ObjectiveStateEnum::RocketBuildObjectiveState ||
        !gameInfo.HasVisitedHangar()) {
        return;
    }
    std::optional<ObjectiveManager> temporary;
    Engine::Ref<ObjectiveManager> objectives = RunningObjectives(HangarId());
    if (!objectives) {
        objectives = temporary.emplace(gameInfo);
        objectives->Initialize();
        objectives->StartProgress();
    }

    const RocketBuildObjective& build = *gameInfo.CurrentRocketBuildObjective();
    const Number surplus = build.current + progress - build.goal;
    objectives->ForceUpdateProgress(progress);
    if (surplus > Number::Zero) {
        objectives->ForceUpdateProgress(surplus);
        OnIdleObjectiveAdvancement.Raise(HangarId());
    }
}
