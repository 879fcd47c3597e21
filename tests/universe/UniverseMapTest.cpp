#include "universe/UniverseMap.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/Environment.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/screens/RocketUI.h"
#include "persistence/GameSaveFile.h"
#include "production/hangar/GameInfo.h"
#include "support/MissionTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/stack/CloseableUIManager.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseCameraDrag.h"

namespace {

constexpr HangarId Moon{0, 1};
constexpr HangarId Station{0, 2};
constexpr HangarId Mars{1, 0};

class Universe : public MissionTest {
public:
    static UniverseMap& Map() { return *Session().UniverseMap(); }
    static Planet& PlanetOf(HangarId hangar) { return Map().Galaxy()->GetPlanet(hangar); }

    static void BootWithLaunches(int launches) {
        const auto save = QuietSave();
        save->Model().gameSessionModel.totalRocketsLaunched = launches;
        Boot(save);
    }

    static void OpenMap() {
        Map().Open();
        ASSERT_TRUE(PlayUntil([] { return Map().IsOpen(); }));
        Step();
    }

    static void Buy(HangarId hangar) {
        Earn(BalanceDatabase::Instance().GetHangarBalance(hangar)->UnlockCost() * 2.0, CurrencyEarnSource::Tutorial);
        Map().UnlockHangar(hangar);
    }

    void AwaitCinematicEnd() {
        bool hasEnded = false;
        Map().Galaxy()->OnCinematicEnd.Add(this, [&hasEnded] { hasEnded = true; });
        EXPECT_TRUE(PlayUntil([&hasEnded] { return hasEnded; }, 30));
        Map().Galaxy()->OnCinematicEnd.RemoveAll(this);
    }
};

TEST_F(Universe, ShowsOneHangarPastTheLastAndSellsItOnlyAfterItsLaunches) {
    BootWithLaunches(4);
    OpenMap();
    EXPECT_EQ(PlanetOf(HangarId::FirstHangar).State(), HangarState::Unlocked);
    EXPECT_EQ(PlanetOf(Moon).State(), HangarState::New);
    EXPECT_EQ(PlanetOf(Station).State(), HangarState::Locked);
    EXPECT_EQ(PlanetOf(Mars).State(), HangarState::Hidden);
    EXPECT_EQ(Map().Galaxy()->CameraBounds()->SafeArea().Max().y, PlanetOf(Station).Position().y);

    Buy(Station);
    PlanetOf(Station).Click();
    EXPECT_FALSE(Session().CanTransitionToHangar(Station));
    EXPECT_TRUE(Map().IsOpen());
}

TEST_F(Universe, TheBackKeyClosesItOnceAndGivesTheHangarBack) {
    BootWithLaunches(4);
    OpenMap();
    int closings = 0;
    Map().OnUniverseMapClose.Add(this, [&closings] { ++closings; });
    EXPECT_FALSE(Engine::SceneFog().isOn);

    CloseableUIManager::Current()->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_TRUE(Engine::SceneFog().isOn);
    EXPECT_TRUE(HangarCameraManager::Current()->RocketUICameraEnabled());
    EXPECT_TRUE(Mission().RocketUI()->IsActiveInHierarchy());
}

TEST_F(Universe, ACinematicCannotBeLeftAndRevealsTheNextPlanet) {
    BootWithLaunches(1000);
    OpenMap();
    Buy(Station);
    Play(2);
    PlanetOf(Moon).Click();
    CloseableUIManager::Current()->Close();
    ASSERT_TRUE(Map().IsOpen());

    AwaitCinematicEnd();
    EXPECT_EQ(PlanetOf(Station).State(), HangarState::New);
    EXPECT_EQ(PlanetOf(Mars).State(), HangarState::Locked);
}

TEST_F(Universe, EveryHangarCanBeBoughtEnteredAndLaunchedFrom) {
    BootWithLaunches(1000);
    for (const HangarBalance& balance : BalanceDatabase::Instance().GetAllHangarsBalance()) {
        const HangarId hangar = balance.HangarId();
        SCOPED_TRACE(hangar);
        OpenMap();
        if (!Session().CanTransitionToHangar(hangar)) {
            Buy(hangar);
            AwaitCinematicEnd();
            EXPECT_TRUE(Map().CameraDrag()->IsEnabled());
        }
        PlanetOf(hangar).Click();
        Step(2);
        ASSERT_EQ(SpaceCenterSession::Current()->Id(), hangar);

        const int level = Hangar().Level();
        Launch();
        Mission().Minigame()->Skip();
        AwaitResults();
        CollectResults();
        EXPECT_EQ(Hangar().Level(), level + 1);
    }
    EXPECT_EQ(Session().TotalRocketsLaunched(), 1015);
}

} // namespace
