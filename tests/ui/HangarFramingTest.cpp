#include "app/SpaceCenterSession.h"
#include "engine/system/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "missions/objectives/ObjectiveStateEnum.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/screens/world/WorkAreaUI.h"
#include "support/GameTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

#include <set>

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};
/// Steps of the camera, in world units, much shorter than a button.
constexpr float Stride = 0.5f;

/// A phone whose notch and home bar the HUD keeps out from under.
constexpr int Notch = 50;
constexpr int HomeBar = 120;

class HangarFraming : public GameTest {
protected:
    HangarFraming() {
        Engine::Screen::Resize({540, 1170}, Notch, HomeBar);
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
    }

    static HangarCameraDrag& Drag() { return *HangarCameraManager::Current()->CameraDrag(); }
    static MissionManager* Mission() { return SpaceCenterSession::Current()->Mission().Get(); }
    static GameInfo& Hangar() { return SpaceCenterSession::Current()->GameInfo(); }
    static Engine::Ref<WorkAreaUI> ElementOf(const BaseWorkArea& area) {
        return SpaceCenterSession::Current()->RocketUI()->ElementOf(area);
    }

    /// The names of the work areas' buttons that no resting place of the camera lets a touch reach. Floors beyond the
    /// next one for sale show none.
    static std::set<std::string> ButtonsOutOfReach() {
        std::set<std::string> missed;
        const auto elements = SpaceCenterSession::Current()->RocketUI()->GetAllInChildren<WorkAreaUI>();
        for (const auto& element : elements) {
            if (const auto button = element->Object().Find("Button"); button && button->IsActiveInHierarchy()) {
                missed.insert(element->Object().Name());
            }
        }
        const CameraBounds& rest = Drag().Bounds()->SafeArea();
        for (float height = rest.Min().y; height <= rest.Max().y + Stride; height += Stride) {
            Drag().SetPosition({0, height, 0});
            Step();
            for (const auto& element : elements) {
                if (const auto button = element->Object().Find("Button"); button && IsReachable(*button)) {
                    missed.erase(element->Object().Name());
                }
            }
        }
        return missed;
    }
    /// Brings the mission's rocket to be ready from the ground, a finger holding the view where it pulled it if `held`,
    /// and tells how far the camera rose meanwhile.
    static float RiseAsTheRocketComesToBeReady(bool held) {
        Drag().MoveToBot();
        Play(1);
        constexpr Engine::Vec2 Finger{40, 700};
        if (held) {
            Engine::Input::FeedPointerDown(Finger);
            Step(2);
            Engine::Input::FeedPointerMove(Finger + Engine::Vec2(0, 60));
            Step(2);
        }
        const float before = Drag().Object().LocalPosition().y;
        for (int stage = 0;
             stage < 10 && Mission()->CurrentState()->State() != ObjectiveStateEnum::RocketLaunchObjectiveState;
             ++stage) {
            const auto state = Mission()->CurrentState();
            if (const auto sub = state->CurrentSubObjectiveState()) {
                sub->CompleteProgress();
            } else {
                state->CompleteProgress();
            }
            Step(2);
        }
        EXPECT_EQ(Mission()->CurrentState()->State(), ObjectiveStateEnum::RocketLaunchObjectiveState);
        Play(1);
        const float rise = Drag().Object().LocalPosition().y - before;
        if (held) {
            Engine::Input::FeedPointerUp(Finger + Engine::Vec2(0, 60));
            Step(2);
        }
        return rise;
    }
};

TEST_F(HangarFraming, CameraAtItsBottomKeepsTheGroundClearOfTheTabBarAndTheHomeBar) {
    Drag().MoveToBot();
    const auto elements = SpaceCenterSession::Current()->RocketUI()->GetAllInChildren<WorkAreaUI>();
    // Turned on its side as well, in a window.
    for (const Engine::Vec2i& size : {Engine::Vec2i(540, 1170), Engine::Vec2i(960, 540)}) {
        Engine::Screen::Resize(size, Notch, HomeBar);
        Play(0.5f);
        for (const auto& element : elements) {
            if (element->WorkArea()->Workstation() != Workstation::Platform) {
                EXPECT_TRUE(IsReachable(*element->Object().Find("Button")))
                    << element->Object().Name() << " " << size.x;
            }
        }
    }
}

TEST_F(HangarFraming, AShortTowerShowsTheGroundsButtonsWholeAtItsTopWithTheTabBarAwayOnAPhoneAndInAWideWindow) {
    // A window is as tall a view as a phone, and keeps the same margins above and below the tower. The first launch's
    // steps show the top of the tower with the tab bar away, and the ground where it would be.
    for (const Engine::Vec2i& size : {Engine::Vec2i(540, 960), Engine::Vec2i(960, 540)}) {
        Engine::Screen::Resize(size);
        // The Moon's first mission, which starts on this screen.
        Session().ChangeGameContext(Earth);
        Step(2);
        Session().ChangeGameContext(Moon);
        Step(2);
        Session().PersistentUI()->CloseableUIManager()->CloseAll();
        Session().PersistentUI()->CommandTableUI()->SetActive(false);
        Drag().MoveToTop();
        Play(0.5f);
        for (const auto& element : SpaceCenterSession::Current()->RocketUI()->GetAllInChildren<WorkAreaUI>()) {
            if (element->WorkArea()->Workstation() == Workstation::Platform) {
                continue;
            }
            const Engine::SceneObject& button = *element->Object().Find("Button");
            const auto area = Engine::ScreenSurvey::VisibleArea(button);
            ASSERT_TRUE(area) << element->Object().Name() << " " << size.x;
            EXPECT_NEAR(area->Height(), button.Get<Engine::RectTransform>()->ScreenRect().Height(), 1)
                << element->Object().Name() << " " << size.x;
            EXPECT_TRUE(IsReachable(button)) << element->Object().Name() << " " << size.x;
        }
    }
}

TEST_F(HangarFraming, AMissionOpensWithTheGroundsButtonsInReachOnEveryScreenOrWithTheRoofOnceItsRocketIsReady) {
    // Its floor for sale comes above them where the screen has room, and is a drag away where it has not. A rocket
    // that is ready by the time the mission is shown asks for the roof instead: its batteries and the floor for sale
    // under the launch button. Earth from the save's mission, its fifth, to its tallest tower.
    Session().ChangeGameContext(Earth);
    Step(2);
    bool groundSeen = false;
    bool readySeen = false;
    while (SpaceCenterSession::Current()->GameInfo().Level() <= GameInfo::MaximumFloors) {
        for (const Engine::Vec2i& size : {Engine::Vec2i(540, 1170), Engine::Vec2i(540, 960), Engine::Vec2i(960, 540)}) {
            Engine::Screen::Resize(size, Notch, HomeBar);
            Step(2);
            Mission()->FrameWork();
            Play(0.5f);
            const std::string where = fmt::format("level {} on {}x{}", Hangar().Level(), size.x, size.y);
            if (Mission()->CurrentState()->State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
                readySeen = true;
                EXPECT_TRUE(IsReachable(*Mission()->MissionBuilder()->TowerTop()->Find("Batteries"))) << where;
                const auto& floors = Mission()->EngineerWorkAreas();
                if (const auto forSale = std::ranges::find_if(
                        floors, [](const auto& floor) { return floor->IsLocked() && !floor->IsPayload(); });
                    forSale != floors.end()) {
                    EXPECT_TRUE(IsReachable(*ElementOf(**forSale)->Object().Find("Button"))) << where;
                }
                continue;
            }
            groundSeen = true;
            for (const auto& link : {Mission()->ElevatorWorkArea().As<BaseWorkArea>(),
                                     Mission()->DelivererWorkArea().As<BaseWorkArea>()}) {
                EXPECT_TRUE(IsReachable(*ElementOf(*link)->Object().Find("Button")))
                    << link->Object().Name() << " " << where;
            }
        }
        Mission()->EndMission();
        Step(3);
        Session().PersistentUI()->CloseableUIManager()->CloseAll();
        Step(30);
    }
    // Both kinds of opening were met.
    EXPECT_TRUE(groundSeen);
    EXPECT_TRUE(readySeen);
}

TEST_F(HangarFraming, EveryWorkAreaOfEveryTowerCanBeBroughtOutFromUnderTheHudOnEveryScreen) {
    const std::array<Engine::Vec2i, 4> sizes{{{540, 1170}, {540, 960}, {720, 1280}, {960, 540}}};
    // Earth from the save's mission, its fifth, and the Moon from its first.
    for (const HangarId hangar : {Earth, Moon}) {
        Session().ChangeGameContext(hangar);
        Step(2);
        // The tower stops growing at its highest floor.
        while (SpaceCenterSession::Current()->GameInfo().Level() <= GameInfo::MaximumFloors) {
            for (const Engine::Vec2i& size : sizes) {
                Engine::Screen::Resize(size, Notch, HomeBar);
                Step(2);
                EXPECT_EQ(ButtonsOutOfReach(), std::set<std::string>{})
                    << hangar << " level " << SpaceCenterSession::Current()->GameInfo().Level() << " on " << size.x
                    << "x" << size.y;
            }
            SpaceCenterSession::Current()->Mission()->EndMission();
            Step(3);
            // A mission may open with a prompt over the hangar, such as the one to rate the game.
            Session().PersistentUI()->CloseableUIManager()->CloseAll();
            Step(30);
        }
    }
}

TEST_F(HangarFraming, ARocketComingToBeReadyFramesTheRoof) {
    EXPECT_GT(RiseAsTheRocketComesToBeReady(false), Stride);
    EXPECT_TRUE(IsReachable(*Mission()->MissionBuilder()->TowerTop()->Find("Batteries")));
}

TEST_F(HangarFraming, ARocketComingToBeReadyLeavesTheViewToAFingerThatMovesIt) {
    EXPECT_NEAR(RiseAsTheRocketComesToBeReady(true), 0, Stride);
}

} // namespace
