#include "persistence/GameSessionModel.h"

#include "engine/core/Log.h"

std::string GameSessionModel::ToString() const {
    return Engine::ToJson(*this, false);
}

void GameSessionModel::Describe(Engine::Fields& fields) {
    fields("IncomeAdBoostEndTime", incomeAdBoostEndTime);
    fields("GlobalCurrency", globalCurrency);
    fields("TotalRocketsLaunched", totalRocketsLaunched);
    fields("CurrentHangar", currentHangar);
    fields("AvailableHangars", availableHangars);
    fields("ActiveIncomeBoosts", activeIncomeBoosts);
    fields("EndedIncomeBoosts", endedIncomeBoosts);
    fields("Version", version);
    fields("Tutorial", tutorial);
    fields("RandomRewards", randomRewards);
    fields("InstantBoost", instantBoost);
    fields("BoostRouletteModel", boostRouletteModel);
    fields("EndGameModel", endGameModel);
    fields("OffersModel", offersModel);
    fields("GlobalResearchModel", globalResearchModel);
    fields("ArtifactResourceProgressModel", artifactResourceProgressModel);
    if (!fields.IsReading()) {
        fields("GameClock", gameClock);
        return;
    }
    try {
        fields("GameClock", gameClock);
    } catch (const Engine::DataError& error) {
        // A damaged record of the clock costs only itself: the game goes on as from a save without one.
        Engine::Log::Warning("The save's clock record cannot be read, so it is left out: {}", error.what());
        gameClock = {};
    }
    fields("WallClock", formerWallClock);
}
