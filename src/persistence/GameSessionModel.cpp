/*
 * Maps the session's saved state to its JSON keys, both for the save and for the text that
 * ToString gives. The keys must stay as they are, or existing saves lose those entries.
 */
#include "persistence/GameSessionModel.h"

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
    fields("GameClock", gameClock);
    // The older clock record is read but never written, so it is gone from a save once that save
    // is written again.
    if (fields.IsReading()) {
        fields("WallClock", formerWallClock);
    }
}
