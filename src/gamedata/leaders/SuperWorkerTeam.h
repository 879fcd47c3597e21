#pragma once

#include "gamedata/ids/WorkerBodyType.h"
#include "gamedata/ids/Workstation.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CSVRow;

/// One member of a leader's crew. The id names the member's look.
struct WorkerInfo {
    int teamId = 0;
    Workstation workstation = Workstation::Platform;
    std::string id;
    WorkerBodyType bodyType = WorkerBodyType::Common;

    void Read(const CSVRow& row);
};

/// A row of the table "SuperWorkerTeams" is a crew member as it stands.
using SuperWorkerTeamEntry = WorkerInfo;

/// The crew that a leader brings to a hangar. It hands out the members of a workstation in random order, and repeats
/// none before all have had their turn. Leaders with the same team id share one, turns included.
class SuperWorkerTeam {
public:
    explicit SuperWorkerTeam(std::span<const SuperWorkerTeamEntry> entries);

    int TeamId() const { return allWorkers.at(0).teamId; }
    const std::vector<WorkerInfo>& Engineers() const { return StationOf(Workstation::Platform).members; }
    const std::vector<WorkerInfo>& Deliverers() const { return StationOf(Workstation::Deliverer).members; }
    const std::vector<WorkerInfo>& Elevators() const { return StationOf(Workstation::Elevator).members; }
    /// Engineers, then deliverers, then elevator operators.
    const std::vector<WorkerInfo>& AllWorkers() const { return allWorkers; }

    /// Null when that workstation has no such member.
    const WorkerInfo* FindWorker(std::string_view workerId, Workstation workstation) const;

    /// Starts a new round in which those who are at work already have had their turn.
    void InitializeRandomTeamsCollections(std::span<const std::string> activeWorkers, Workstation workstation);
    const WorkerInfo& GetRandomWorker(Workstation workstation);

private:
    struct Station {
        std::vector<WorkerInfo> members;
        /// Indices of the members who have not had their turn.
        std::vector<std::size_t> unused;
    };

    const Station& StationOf(Workstation workstation) const;
    Station& StationOf(Workstation workstation);

    std::array<Station, 3> stations;
    std::vector<WorkerInfo> allWorkers;
};
