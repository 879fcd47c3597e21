/*
 * Supplies the steps that bring hangar records up to date. Each works on one hangar, and
 * GameInfoMigrator adds the loop over all of them. Two steps move a hangar out of a retired
 * objective state, one opens work areas and clears the workers, and one fills statistics and
 * withdraws researches. Order matters: the statistics read the locked flags that the 1.22.0 step
 * sets.
 */
#include "persistence/GameSaveModel.h"
#include "persistence/migrations/GameSaveMigrator.h"

namespace {

/// Objective states that no longer exist; a hangar in one of them has its rocket ready.
constexpr auto RetiredMainState = ObjectiveStateEnum{1};
constexpr std::array RetiredBuildStates{RocketBuildObjectiveStateEnum{2}, RocketBuildObjectiveStateEnum{3}};

void SkipToLaunch(GameInfoModel& hangar) {
    hangar.currentObjective = std::make_shared<MainObjective>(Number::Zero, Number::Infinity, false,
                                                              ObjectiveStateEnum::RocketLaunchObjectiveState);
}

// The pointers lead into the hangar itself, so changes through them reach the save. They hold only
// while floors keeps its size.
std::vector<Floor*> AllWorkAreas(GameInfoModel& hangar) {
    std::vector<Floor*> areas{&hangar.elevator, &hangar.deliver};
    for (Floor& floor : hangar.floors) {
        areas.push_back(&floor);
    }
    return areas;
}

void Version_1_16_0_to_1_20_0(GameSaveModel&, GameInfoModel& hangar) {
    if (hangar.currentObjective->state == RetiredMainState) {
        SkipToLaunch(hangar);
    }
}

/// Work areas have to be bought now, and workers come with their leader.
void Version_1_20_0_to_1_22_0(GameSaveModel&, GameInfoModel& hangar) {
    if (hangar.HasVisitedHangar()) {
        constexpr std::size_t TopFloorsLeftToBuy = 2;
        // With five floors, indexes 0 to 2 are unlocked and the last two keep their flag. Adding
        // to the index, not subtracting from the size, keeps the unsigned arithmetic from wrapping
        // when there are fewer than two floors.
        for (std::size_t index = 0; index + TopFloorsLeftToBuy < hangar.floors.size(); ++index) {
            hangar.floors[index].locked = false;
        }
        hangar.elevator.locked = false;
        hangar.deliver.locked = false;
    }
    for (Floor* area : AllWorkAreas(hangar)) {
        area->workers.clear();
    }
}

/// Two new statistics start from what the hangar has already, and four researches are withdrawn.
void Version_1_22_3_to_1_23_0(GameSaveModel& gameSave, GameInfoModel& hangar) {
    AnalyticsModel& statistics = gameSave.analyticsModel;
    // Counted before the removal below, so the withdrawn researches still enter the statistic.
    for (const ActiveResearchModel& research : hangar.hangarResearches.researches) {
        statistics.researchesBought += research.currentResearchAmount;
    }
    for (const Floor* area : AllWorkAreas(hangar)) {
        statistics.workstationLevelSum += area->locked ? 0 : area->level;
    }
    std::erase_if(hangar.hangarResearches.researches, [](const ActiveResearchModel& research) {
        return research.researchId >= ResearchId{6} && research.researchId <= ResearchId{9};
    });
}

void Version_1_26_0_to_1_27_0(GameSaveModel&, GameInfoModel& hangar) {
    // Looks at the rocket build objective but replaces the main one.
    if (std::ranges::count(RetiredBuildStates, hangar.currentRocketBuildObjective->state) > 0) {
        SkipToLaunch(hangar);
    }
}

} // namespace

std::vector<GameSaveMigrator> GameInfoMigration::Migrations() {
    return {
        GameInfoMigrator("1.20.0", Version_1_16_0_to_1_20_0),
        GameInfoMigrator("1.22.0", Version_1_20_0_to_1_22_0),
        GameInfoMigrator("1.23.0", Version_1_22_3_to_1_23_0),
        GameInfoMigrator("1.27.0", Version_1_26_0_to_1_27_0),
    };
}
