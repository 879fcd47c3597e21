#pragma once

#include "challenges/missions/DailyMissionManager.h"
#include "foundation/Number.h"
#include "support/MissionTest.h"

class SuperWorker;

/// The whole game, with the moves that missions count and achievements watch. Each goes the way that a player's would.
class ChallengeTest : public MissionTest {
public:
    /// A save whose slots hold missions of these kinds, each with the same goal and worth ten star credits.
    static std::shared_ptr<GameSaveFile> SaveWithMissions(const std::vector<std::string>& numbers, int goal);
    static void Begin(const std::shared_ptr<GameSaveFile>& save);

    static DailyMissionManager& Manager() { return Session().DailyMissionManager(); }
    static const PlayerMissions::Missions& Slots() { return PlayerMissions::Current().DailyMissions(); }
    static int Stars();
    /// Fills the wallets without earning anything.
    static void MakeRich();

    static void UpgradeArea(Workstation workstation, int levels);
    static void CollectDropItem();
    static void HitTarget();
    static void BuyResearch();
    /// Gives the leader the cards for that level, and spends them.
    static SuperWorker& RaiseLeader(std::string_view id, int level);
};
