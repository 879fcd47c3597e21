#pragma once

#include "gamedata/balance/BalanceTableSet.h"
#include "gamedata/balance/GameBalance.h"
#include "gamedata/balance/HangarBalance.h"
#include "gamedata/balance/HangarBalanceCache.h"
#include "gamedata/balance/WorkAreaBalance.h"
#include "gamedata/ids/Workstation.h"
#include "gamedata/leaders/SuperWorkerDatabase.h"

#include <deque>

/// Every cost, capacity and goal of the game, built from the balance tables.
///
/// There are two sets: the default one, and a twin for the main tutorial whose work areas cover the first hangar only.
/// Each is built once and lasts as long as the process, so its rows can be held by pointer. Main thread only.
class BalanceDatabase {
public:
    static constexpr int MaximumFloors = 15;

    /// The set in use.
    static BalanceDatabase& Instance();
    /// Tells the rockets launched in the whole game whenever it is asked.
    using RocketCount = std::function<int()>;

    /// Puts the set in use that suits the player's launches, and keeps their source for the reports that follow.
    static void Initialize(RocketCount rocketsLaunched);
    static void Initialize(BalanceDatabase& database);
    static BalanceDatabase& GenerateDefault();
    static BalanceDatabase& GenerateTutorial();
    /// By the count now, from the source that Initialize() was last given; without one, none has been launched.
    static bool MainTutorialInProgress();

    explicit BalanceDatabase(BalanceTableSet newTables);

    bool IsTutorial() const { return tables.isTutorial; }

    /// Levels above the highest read as the highest; a negative one or a floor out of range throws std::out_of_range.
    /// Asking for a hangar that this set lacks is logged, and puts the default set in use. Null if there is no row.
    const EngineerBalance* GetEngineerBalance(HangarId hangar, int floor, int level) const;
    const ElevatorBalance* GetElevatorBalance(HangarId hangar, int level) const;
    const DelivererBalance* GetDelivererBalance(HangarId hangar, int level) const;
    /// Only a platform has a floor.
    const IWorkAreaBalance* GetWorkAreaBalance(HangarId hangar, Workstation workstation, int floor, int level) const;

    /// Null for a negative level. Throws InvalidOperation for an unknown hangar.
    const GameBalance* GetGameBalance(HangarId hangar, int missionLevel);

    const std::vector<HangarBalance>& GetAllHangarsBalance() const { return hangars.GetAllHangarsBalance(); }
    const HangarBalance* GetHangarBalance(HangarId hangar) const { return hangars.GetHangarBalance(hangar); }
    const HangarBalance* GetNextHangar(HangarId hangar) const { return hangars.GetNextHangar(hangar); }
    const HangarBalance* GetPreviousHangar(HangarId hangar) const { return hangars.GetPreviousHangar(hangar); }
    int GetRegion(HangarId hangar) const { return hangars.GetRegion(hangar); }
    const std::vector<HangarId>* GetHangarsIdsByRegion(int region) const {
        return hangars.GetHangarsIdByRegion(region);
    }
    const std::vector<const HangarBalance*>* GetHangarsBalanceByRegion(int region) const {
        return hangars.GetHangarsBalanceByRegion(region);
    }

    const SuperWorkerBalance* GetSuperWorkerBalance(std::string_view leaderId, int level) const {
        return superWorkers.GetBalance(leaderId, level);
    }
    SuperWorkerTeam& GetSuperWorkerTeam(int teamId) { return superWorkers.GetTeam(teamId); }

private:
    void LoadAllBalances();

    template <class T>
    const T* Find(HangarBalanceCache<T> BalanceDatabase::* cache, std::string_view operation, HangarId hangar,
                  int floor, int level) const;

    const BalanceTableSet tables;
    HangarBalanceDatabase hangars;
    SuperWorkerDatabase superWorkers;
    HangarBalanceCache<EngineerBalance> engineers;
    HangarBalanceCache<ElevatorBalance> elevators;
    HangarBalanceCache<DelivererBalance> deliverers;
    /// Missions never end, so these grow on demand; a deque keeps the earlier rows where they are.
    std::map<HangarId, std::deque<GameBalance>> missions;
    std::mutex missionsLock;
};

namespace HangarIdExtensions {

/// Throws std::out_of_range for an unknown hangar.
std::string ToLocalizedName(HangarId hangar);

} // namespace HangarIdExtensions
