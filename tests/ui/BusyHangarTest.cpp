#include "app/SpaceCenterSession.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/gpu/StillWorld.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/ScreenSurvey.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "missions/screens/PayloadResourcesIndicatorUI.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/workers/FloatingProductionText.h"
#include "production/workers/Worker.h"
#include "support/GameTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

namespace {

using Engine::ScreenSurvey::Item;

const std::array<Engine::Vec2i, 3> Sizes{{{540, 960}, {540, 1170}, {960, 540}}};
/// Steps of the camera, in world units, much shorter than a button.
constexpr float Stride = 0.25f;

/// Touching edges are no overlap.
bool Overlap(const Engine::Rect& one, const Engine::Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

std::string Describe(const Item& item) {
    return "'" + item.text + "' at " + std::to_string(item.area.min.x) + "," + std::to_string(item.area.min.y);
}

/// What the hangar shows now, sorted into what must keep clear of what.
struct HangarView {
    std::vector<Item> buttons;
    std::vector<Item> figures;
    std::vector<Item> floorNumbers;
    std::vector<Item> chip;

    static HangarView Now() {
        HangarView view;
        const Engine::SceneObject& screen = SpaceCenterSession::Current()->RocketUI()->Object();
        for (Item& item : Engine::ScreenSurvey::Items()) {
            if (item.isTappable && item.object->Get<Engine::RectTransform>()) {
                view.buttons.push_back(item);
            } else if (item.isTappable || item.text.empty()) {
            } else if (item.object->GetInParents<FloatingProductionText>()) {
                view.figures.push_back(item);
            } else if (item.object->GetInParents<PayloadResourcesIndicatorUI>()) {
                view.chip.push_back(item);
            } else if (item.object->Parent()->Name() == "Number" && item.object->GetInParents<BaseWorkArea>()) {
                view.floorNumbers.push_back(item);
            }
        }
        // The hangar's own buttons, not those of the interface around it, which covers whatever scrolls under it.
        std::erase_if(view.buttons, [&](const Item& item) { return !item.object->IsInside(screen); });
        return view;
    }

    /// The first thing of `things` that lies under one of `over`, and what lies over it.
    static std::string FirstUnder(const std::vector<Item>& things, const std::vector<Item>& over) {
        for (const Item& thing : things) {
            for (const Item& other : over) {
                if (&thing != &other && thing.object != other.object && Overlap(thing.area, other.area)) {
                    return Describe(thing) + " under " + Describe(other);
                }
            }
        }
        return "";
    }
};

class BusyHangar : public GameTest {
protected:
    static void BootOn(std::string_view save, Engine::Vec2i size = Sizes.front()) {
        Engine::Screen::Resize(size);
        Boot(SampleSave(save));
        EnterHangar();
        // The welcome back.
        Session().PersistentUI()->CloseableUIManager()->CloseAll();
        Play(1);
    }
};

TEST_F(BusyHangar, TheLateTowersFiguresAndFloorNumbersNeverLieUnderAButtonOrOneAnother) {
    BootOn("LateGame");
    for (const Engine::Vec2i& size : Sizes) {
        Engine::Screen::Resize(size);
        int figuresSeen = 0;
        // A few rounds of every floor's crew, a frame at a time.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Step();
            const HangarView view = HangarView::Now();
            figuresSeen += static_cast<int>(view.figures.size());
            ASSERT_EQ(HangarView::FirstUnder(view.figures, view.buttons), "") << size.x << "x" << size.y;
            ASSERT_EQ(HangarView::FirstUnder(view.figures, view.figures), "") << size.x << "x" << size.y;
            ASSERT_EQ(HangarView::FirstUnder(view.floorNumbers, view.buttons), "") << size.x << "x" << size.y;
        }
        // The figures were there to be looked at, but for those that would rise under the header.
        EXPECT_GT(figuresSeen, 3 * 60) << size.x << "x" << size.y;
    }
}

TEST_F(BusyHangar, TheLateTowersFiguresRiseWholeInFrontOfTheTowerAndClearOfTheInterface) {
    BootOn("LateGame");
    const PersistentUI& hud = *Session().PersistentUI();
    // The tower and its floors; the crew walks about them. The hall's still walls behind the tower are merged into one
    // mesh, whose bounds take in the whole hall.
    std::vector<Engine::Ref<Engine::MeshRenderer>> scenery;
    Engine::SceneObject& level = SpaceCenterSession::Current()->Mission()->MissionBuilder()->Object();
    for (const char* part : {"Hangar", "WorkAreas"}) {
        for (const auto& renderer : level.Find(part)->GetAllInChildren<Engine::MeshRenderer>()) {
            if (!renderer->GetInParents<Worker>() && renderer->Object().Name() != "Combined Mesh") {
                scenery.push_back(renderer);
            }
        }
    }
    // The part of the scenery in front of a figure's text that lies across it.
    const auto inFront = [&](const Engine::SceneObject& text) -> std::string {
        const auto corners = text.Get<Engine::RectTransform>()->WorldCorners();
        const Engine::Vec2 low(corners[0]);
        const Engine::Vec2 high(corners[2]);
        for (const auto& renderer : scenery) {
            const Engine::Bounds bounds = renderer->WorldBounds();
            if (renderer->IsActiveInHierarchy() && bounds.min.z < corners[0].z && bounds.min.x < high.x &&
                bounds.max.x > low.x && bounds.min.y < high.y && bounds.max.y > low.y) {
                return renderer->Object().Path();
            }
        }
        return "";
    };
    for (const Engine::Vec2i& size : Sizes) {
        Engine::Screen::Resize(size);
        int figuresSeen = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Step();
            // Every button, every text of the interface, and the tab bar.
            std::vector<Item> figures;
            std::vector<Item> interface{{hud.Footer()->Object(), "the tab bar", hud.Footer()->ScreenRect()}};
            for (const Item& item : Engine::ScreenSurvey::Items()) {
                if (item.isTappable ? item.object->Get<Engine::RectTransform>() != nullptr
                                    : item.object->IsInside(hud.Object())) {
                    interface.push_back(item);
                } else if (item.object->GetInParents<FloatingProductionText>()) {
                    figures.push_back(item);
                }
            }
            figuresSeen += static_cast<int>(figures.size());
            ASSERT_EQ(HangarView::FirstUnder(figures, interface), "") << size.x << "x" << size.y;
            for (const Item& figure : figures) {
                ASSERT_EQ(inFront(*figure.object), "") << Describe(figure) << " " << size.x << "x" << size.y;
            }
        }
        EXPECT_GT(figuresSeen, 3 * 60) << size.x << "x" << size.y;
    }
}

TEST_F(BusyHangar, WhatKeepsClearSeesEveryTappableThingOfTheWholeSurvey) {
    BootOn("LateGame");
    const auto tappable = [](const std::vector<Item>& items) {
        std::vector<std::tuple<const Engine::SceneObject*, std::array<float, 4>, bool>> found;
        for (const Item& item : items) {
            if (item.isTappable) {
                const Engine::Rect& area = item.area;
                found.emplace_back(item.object.Get(), std::array{area.min.x, area.min.y, area.max.x, area.max.y},
                                   item.isEnabled);
            }
        }
        return found;
    };
    for (const Engine::Vec2i& size : Sizes) {
        Engine::Screen::Resize(size);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const auto all = tappable(Engine::ScreenSurvey::Items());
            ASSERT_GT(all.size(), 10u);
            ASSERT_EQ(tappable(Engine::ScreenSurvey::Tappables()), all) << size.x << "x" << size.y << " " << frame;
        }
    }
}

TEST_F(BusyHangar, TheLaunchsResourcesShowClearOfEveryButtonOrNotAtAll) {
    BootOn("ReadyToLaunch");
    for (const Engine::Vec2i& size : Sizes) {
        Engine::Screen::Resize(size);
        HangarCameraDrag& drag = *HangarCameraManager::Current()->CameraDrag();
        bool seen = false;
        // From the ground up to the top, past where the tower's top lies under the launch button.
        const CameraBounds& rest = drag.Bounds()->SafeArea();
        for (float height = rest.Min().y; height <= rest.Max().y + Stride; height += Stride) {
            drag.SetPosition({0, height, 0});
            Step(2);
            HangarView view = HangarView::Now();
            for (const Item& item : Engine::ScreenSurvey::Items()) {
                if (item.isTappable && item.object->Get<Engine::RectTransform>()) {
                    view.buttons.push_back(item);
                }
            }
            seen |= !view.chip.empty();
            ASSERT_EQ(HangarView::FirstUnder(view.chip, view.buttons), "") << size.x << "x" << size.y << " " << height;
        }
        EXPECT_TRUE(seen) << size.x << "x" << size.y;
    }
}

class ReadyRocket : public BusyHangar, public testing::WithParamInterface<Engine::Vec2i> {};

TEST_P(ReadyRocket, OpensOnTheRoofsBatteriesAndTheFloorForSaleInReachWithNoButtonUnderTheHud) {
    BootOn("ReadyToLaunch", GetParam());
    // The world's own tappable things, the roof's batteries among them, scroll under the HUD as the rest of the hangar
    // does; the buttons over it give way.
    const auto coveredButtons = [](bool worldToo) {
        std::string found;
        for (const Item& item : Engine::ScreenSurvey::Items()) {
            if (item.isTappable && item.isEnabled && item.isCovered &&
                (worldToo || item.object->Get<Engine::RectTransform>())) {
                found += item.object->Path() + " ";
            }
        }
        return found;
    };
    // As the hangar opens, framed for the launch: the batteries on the roof and the floor for sale below the launch
    // button, and the ground, which this tall a tower leaves no room for on every screen, a drag away.
    Engine::SceneObject& content = *SpaceCenterSession::Current()->RocketUI()->Object().Find("Content");
    const auto forSale = content.Find("PlatformButton4/Button");
    ASSERT_TRUE(forSale);
    EXPECT_TRUE(IsReachable(*forSale));
    const auto batteries = SpaceCenterSession::Current()->Mission()->MissionBuilder()->TowerTop()->Find("Batteries");
    ASSERT_TRUE(batteries);
    EXPECT_TRUE(IsReachable(*batteries));
    EXPECT_EQ(coveredButtons(true), "");

    // And wherever the player takes the camera.
    HangarCameraDrag& drag = *HangarCameraManager::Current()->CameraDrag();
    const CameraBounds& rest = drag.Bounds()->SafeArea();
    for (float height = rest.Min().y; height <= rest.Max().y + Stride; height += Stride) {
        drag.SetPosition({0, height, 0});
        Step(2);
        ASSERT_EQ(coveredButtons(false), "") << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadyRocket, testing::ValuesIn(Sizes), [](const auto& size) {
    return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
});

TEST_F(BusyHangar, FiguresThatWouldStartOverOneAnotherAreAddedUpUnlessTheirMultipliersDiffer) {
    BootOn("LateGame");
    const BaseWorkArea& floor = *SpaceCenterSession::Current()->Mission()->EngineerWorkAreas().front();
    auto texts = floor.Object().GetAllInChildren<FloatingProductionText>(Engine::Search::IncludeInactive);
    ASSERT_GE(texts.size(), 3u);
    const Engine::Vec3 place = floor.Workers().front()->Object().Position();

    texts[0]->SetText(Number(100), 1);
    texts[0]->MoveText(place);
    texts[1]->SetText(Number(50), 1);
    texts[1]->MoveText(place);
    const auto shown = [](const FloatingProductionText& text) -> std::optional<std::string> {
        const auto label = text.Object().Find("Text")->Get<Engine::Label>();
        return label->IsActiveInHierarchy() ? std::optional(label->Text()) : std::nullopt;
    };
    EXPECT_EQ(shown(*texts[0]), "150");
    EXPECT_EQ(shown(*texts[1]), std::nullopt);

    // Another multiplier is told apart: it rises beside the first.
    texts[2]->SetText(Number(70), 2);
    texts[2]->MoveText(place);
    EXPECT_EQ(shown(*texts[2]), "70\n(2x)");
    EXPECT_EQ(shown(*texts[0]), "150");
    Step();
    const HangarView view = HangarView::Now();
    EXPECT_EQ(HangarView::FirstUnder(view.figures, view.figures), "");
}

} // namespace

// The tower, the hall and the land stand still while the crews walk, the lift runs and the figures rise: each picture
// starts from the still part as it was kept, and must be the one that a renderer drawing everything anew gives, but
// where a moving face and a still one meet at the very same depth: the moving one is now drawn later, and takes the
// pixel. Over 2,400 frames of this hangar, 194 pictures had 1 to 5 such pixels of their 518,400, and the rest none.
TEST_F(BusyHangar, TheLateHangarDrawnFromItsKeptStillWorldIsTheHangarDrawnWhole) {
    BootOn("LateGame");
    // The view comes to rest over the tower.
    Play(3);
    Engine::Window window("Test", Sizes.front(), Engine::Window::Visibility::Hidden);
    Engine::Renderer renderer(window);
    // Each picture is to be kept, whatever its copies cost on this machine.
    renderer.SetWeighsKeptPicture(false);
    for (const bool smooths : {true, false}) {
        renderer.SetSmoothsEdges(smooths);
        int keptPictures = 0;
        for (std::uint32_t frame = 0; frame < Engine::StillWorld::SettledFrames + 10; ++frame) {
            Step();
            Engine::Renderer whole(window);
            whole.SetSmoothsEdges(smooths);
            whole.Draw();
            const std::vector<std::uint8_t> expected = whole.ReadPixels();
            const int wholeCalls = whole.DrawCalls();
            renderer.Draw();
            const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
            int differ = 0;
            for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
                differ += std::memcmp(&pixels[pixel], &expected[pixel], 4) != 0 ? 1 : 0;
            }
            EXPECT_LE(differ, 8) << (smooths ? "smooth" : "rough") << ", picture " << frame;
            keptPictures += renderer.DrawCalls() < wholeCalls ? 1 : 0;
        }
        EXPECT_GE(keptPictures, 8) << (smooths ? "smooth" : "rough");
    }
}
