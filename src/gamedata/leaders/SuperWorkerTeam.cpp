/*
 * Sorts a crew by workstation and deals out its members at random. Each station keeps its members
 * in a fixed list and the indices still to be dealt in a second one, which is refilled when it
 * runs dry.
 */
#include "gamedata/leaders/SuperWorkerTeam.h"

#include "foundation/Collections.h"
#include "foundation/data/CSV.h"

void WorkerInfo::Read(const CSVRow& row) {
    row.ReadColumns(teamId, workstation, id, bodyType);
}

SuperWorkerTeam::SuperWorkerTeam(std::span<const SuperWorkerTeamEntry> entries) {
    for (const SuperWorkerTeamEntry& entry : entries) {
        StationOf(entry.workstation).members.push_back(entry);
    }
    for (const auto* members : {&Engineers(), &Deliverers(), &Elevators()}) {
        allWorkers.insert(allWorkers.end(), members->begin(), members->end());
    }
}

const WorkerInfo* SuperWorkerTeam::FindWorker(std::string_view workerId, Workstation workstation) const {
    const auto found = std::ranges::find_if(allWorkers, [&](const WorkerInfo& worker) {
        return worker.workstation == workstation && worker.id == workerId;
    });
    return found == allWorkers.end() ? nullptr : &*found;
}

void SuperWorkerTeam::InitializeRandomTeamsCollections(std::span<const std::string> activeWorkers,
                                                       Workstation workstation) {
    // The round starts from scratch, so indices left from the last one are dropped. If all members
    // are at work, the list stays empty and the next draw starts a full round.
    auto& [members, unused] = StationOf(workstation);
    unused.clear();
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (!EnumerableExtensions::Contains(activeWorkers, members[index].id)) {
            unused.push_back(index);
        }
    }
}

const WorkerInfo& SuperWorkerTeam::GetRandomWorker(Workstation workstation) {
    auto& [members, unused] = StationOf(workstation);
    if (unused.empty()) {
        InitializeRandomTeamsCollections({}, workstation);
    }
    // The draw yields a member's index, not a position in the unused list, so it can be erased by
    // value and still address the member afterwards.
    const std::size_t drawn = EnumerableExtensions::Random(unused);
    std::erase(unused, drawn);
    return members[drawn];
}

const SuperWorkerTeam::Station& SuperWorkerTeam::StationOf(Workstation workstation) const {
    // The workstation's number is the array index, and one beyond the three stations throws
    // std::out_of_range.
    return stations.at(static_cast<std::size_t>(workstation));
}

SuperWorkerTeam::Station& SuperWorkerTeam::StationOf(Workstation workstation) {
    return stations.at(static_cast<std::size_t>(workstation));
}
