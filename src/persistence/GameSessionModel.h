#pragma once

#include "boosts/IncomeBoostActivation.h"
#include "boosts/instant/InstantBoostModel.h"
#include "boosts/roulette/IncomeBoostRouletteModel.h"
#include "challenges/artifacts/ArtifactModels.h"
#include "engine/core/GameClock.h"
#include "foundation/HangarId.h"
#include "foundation/SemanticVersion.h"
#include "missions/EndGameModel.h"
#include "production/wallets/GlobalCurrency.h"
#include "research/ResearchModels.h"
#include "rewards/random/RandomRewardsModel.h"
#include "store/offers/OffersModel.h"
#include "tutorial/TutorialModel.h"

/// The saved state that belongs neither to the player's belongings nor to one hangar.
struct GameSessionModel {
    void Describe(Engine::Fields& fields);
    /// Indented JSON, for the log.
    std::string ToString() const;

    /// These two are only kept because older saves have them.
    std::int64_t incomeAdBoostEndTime = 0;
    GlobalCurrency globalCurrency;

    int totalRocketsLaunched = 0;
    HangarId currentHangar = HangarId::FirstHangar;
    /// In unlock order.
    std::vector<HangarId> availableHangars{HangarId::FirstHangar};
    std::vector<std::shared_ptr<IncomeBoostActivation>> activeIncomeBoosts;
    /// Boosts that have run out, for as long as a time away may reach back to them.
    std::vector<std::shared_ptr<IncomeBoostActivation>> endedIncomeBoosts;
    /// A copy of the save's version, which GameSaveModel keeps up to date.
    SemanticVersion version;
    TutorialModel tutorial;
    RandomRewardsModel randomRewards;
    InstantBoostModel instantBoost;
    IncomeBoostRouletteModel boostRouletteModel;
    EndGameModel endGameModel;
    OffersModel offersModel;
    GlobalResearchModel globalResearchModel;
    ArtifactResourceProgressModelCollection artifactResourceProgressModel;
    /// Where the game's clock stood when the game that runs on this save last wrote it, which the next run goes on
    /// from. Only that game stamps it (GameSaveModel::StampClock): a copy, as the cloud's, keeps the record of the
    /// device that wrote it.
    Engine::GameClock::Record gameClock;
    /// What a save before that record kept of the clock, which only its first load reads.
    Engine::GameClock::WallClockRecord formerWallClock;
};
