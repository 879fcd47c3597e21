#include "app/SpaceCenterSession.h"
#include "engine/input/EventSystem.h"
#include "engine/system/Device.h"
#include "engine/ui/ScreenSurvey.h"
#include "missions/MissionManager.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/screens/world/WorkAreaUI.h"
#include "support/GameTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

#include <set>

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};
/// Steps of the camera, in world units, much shorter than a button.
constexpr float Stride = 0.5f;

/// Whether a touch on the middle of what shows of the object reaches it, away from a notch and a home bar.
bool IsReachable(const Engine::SceneObject& object) {
    const auto area = Engine::ScreenSurvey::VisibleArea(object);
    if (!area || !Engine::Screen::SafeArea().Contains(area->Center())) {
        return false;
    }
    const auto handler = Engine::EventSystem::HandlerAt(area->Center());
    return handler && (handler->IsInside(object) || object.IsInside(*handler));
}

class HangarFraming : public GameTest {
protected:
    HangarFraming() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
    }

    static HangarCameraDrag& Drag() { return *HangarCameraManager::Current()->CameraDrag(); }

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
};

TEST_F(HangarFraming, CameraAtItsBottomKeepsTheGroundClearOfATabBarThatTheScreenRaises) {
    Drag().MoveToBot();
    const auto elements = SpaceCenterSession::Current()->RocketUI()->GetAllInChildren<WorkAreaUI>();
    // A home bar, then none, and a window resized to a landscape one with a home bar.
    for (const auto& [size, homeBar] : {std::pair{Engine::Vec2i(540, 960), 120}, {{540, 960}, 0}, {{960, 540}, 60}}) {
        Engine::Screen::Resize(size, 0, homeBar);
        Play(0.5f);
        for (const auto& element : elements) {
            if (element->WorkArea()->Workstation() != Workstation::Platform) {
                EXPECT_TRUE(IsReachable(*element->Object().Find("Button")))
                    << element->Object().Name() << " " << homeBar;
            }
        }
    }
}

TEST_F(HangarFraming, EveryWorkAreaOfEveryTowerCanBeBroughtOutFromUnderTheHudOnEveryScreen) {
    struct Screen {
        Engine::Vec2i size;
        int notch = 0;
        int homeBar = 0;
    };
    const std::array<Screen, 5> screens{
        {{{540, 960}}, {{540, 1170}}, {{540, 1170}, 50, 120}, {{720, 1280}}, {{960, 540}}}};
    // Earth from the save's mission, its fifth, and the Moon from its first.
    for (const HangarId hangar : {Earth, Moon}) {
        Session().ChangeGameContext(hangar);
        Step(2);
        // The tower stops growing at its highest floor.
        while (SpaceCenterSession::Current()->GameInfo().Level() <= GameInfo::MaximumFloors) {
            for (const auto& [size, notch, homeBar] : screens) {
                Engine::Screen::Resize(size, notch, homeBar);
                Step(2);
                EXPECT_EQ(ButtonsOutOfReach(), std::set<std::string>{})
                    << hangar << " level " << SpaceCenterSession::Current()->GameInfo().Level() << " on " << size.x
                    << "x" << size.y << " with insets " << notch << " and " << homeBar;
            }
            SpaceCenterSession::Current()->Mission()->EndMission();
            Step(3);
            // A mission may open with a prompt over the hangar, such as the one to rate the game.
            Session().PersistentUI()->CloseableUIManager()->CloseAll();
            Step(30);
        }
    }
}

} // namespace
