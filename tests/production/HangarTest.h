#pragma once

#include "app/SpaceCenterSession.h"
#include "missions/MissionManager.h"
#include "persistence/GameSaveFile.h"
#include "production/Player.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "support/GameTest.h"

/// The game in Earth's hangar, with the work areas at chosen levels.
class HangarTest : public GameTest {
protected:
    static constexpr HangarId Earth{0, 0};
    static constexpr HangarId Moon{0, 1};
    static constexpr int Locked = 0;

    static void OpenHangar(int deliverers, int elevator, const std::vector<int>& floors) {
        const auto save = SampleSave("AfterTutorial");
        GameInfoModel& hangar = save->Model().GetGameInfo(Earth);
        hangar.level = static_cast<int>(floors.size()) + 1;
        hangar.deliver.level = deliverers;
        hangar.elevator.level = elevator;
        hangar.floors.clear();
        for (const int level : floors) {
            Floor& floor = hangar.floors.emplace_back(static_cast<int>(hangar.floors.size()));
            floor.level = std::max(level, 1);
            floor.locked = level == Locked;
        }
        Boot(save);
        EnterHangar();
    }

    static MissionManager& Mission() { return *SpaceCenterSession::Current()->Mission(); }
    static DelivererWorkArea& Deliverers() { return *Mission().DelivererWorkArea(); }
    static ElevatorWorkArea& Elevator() { return *Mission().ElevatorWorkArea(); }
    static BaseWorkArea& Platform(std::size_t index) { return *Mission().EngineerWorkAreas().at(index); }

    static SoftCurrencyManager& Coins() { return Session().Player().SoftCurrencyWallet(); }
    static HardCurrencyManager& Stars() { return Session().Player().HardCurrencyWallet(); }

    /// Stops all work, so that the wallet changes only as the test says, and leaves so many coins in it.
    static void HoldStillWith(const Number& coins) {
        for (const auto& area : Mission().AllWorkAreas()) {
            area->SetAutoWork(false);
            area->StopWork();
        }
        Coins().Spend(Coins().Current());
        Coins().EarnSilent(coins, CurrencyEarnSource::Tutorial);
    }

    /// The price of an area's next levels, straight from the balance rows.
    static Number PriceOf(const BaseWorkArea& area, int levels) {
        Number price;
        for (int level = area.Level(); level < area.Level() + levels; ++level) {
            price += area.GetBalance(level)->UpgradeCost();
        }
        return price;
    }
};
