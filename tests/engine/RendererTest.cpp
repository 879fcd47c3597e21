#include "engine/render/Renderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/gpu/StillWorld.h"
#include "engine/render/model/Shapes.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Occluder.h"
#include "engine/ui/SvgDocument.h"
#include "engine/ui/drawing/Batch.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <functional>
#include <ranges>

using namespace Engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A camera under a blue sky that sees from -10 to 10 each way at z = 0.
class Drawing : public EngineTest {
protected:
    static constexpr int Size = 64;

    Drawing() { Screen::Resize({Size, Size}); }
    ~Drawing() override { SceneFog() = {}; }

    std::string ColorAt(Vec2 point) { return ColorsAt({point}).front(); }

    /// An opaque panel over the left of the view that hides the world behind its middle, laid out.
    Ref<SceneObject> MakePanel() {
        Assets::AddFolder(DataFolder());
        // Large enough that its middle stays opaque on this small screen.
        Files().WriteAtomically(
            DataFolder() / "Sprites/Test/Panel.svg",
            R"(<svg viewBox="0 0 600 600" data-border="200"><rect width="600" height="600" rx="200" fill="#fff"/></svg>)");
        auto panel = Make("{rect: {anchor: [0.1, 0.1, 0.75, 0.9]}, Image: {sprite: Sprites/Test/Panel}, Occluder: {}}",
                          Make("Canvas: {}"));
        Step();
        return panel;
    }

    /// Of one picture.
    std::vector<std::string> ColorsAt(std::initializer_list<Vec2> points) {
        renderer.Draw();
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
        std::vector<std::string> colors;
        for (const Vec2& point : points) {
            const Vec2i pixel = (Vec2(point.x, -point.y) / 20.0f + 0.5f) * float{Size};
            const std::uint8_t* color = &pixels.at(static_cast<std::size_t>(pixel.y * Size + pixel.x) * 4);
            colors.push_back(fmt::format("#{:x}{:x}{:x}", color[0] / 16, color[1] / 16, color[2] / 16));
        }
        return colors;
    }

    Window window{"Test", {Size, Size}, Window::Visibility::Hidden};
    Renderer renderer{window};
    Ref<SceneObject> camera =
        Make("{position: [0, 0, -10], Camera: {fieldOfView: 90, layers: [Default], sky: ['#0000ff']}}");
};

TEST_F(Drawing, MirroredModelKeepsItsFront) {
    Make("{scale: [-1, 1, 1], MeshRenderer: {model: {quad: 4, at: [5, 5, 0], color: '#ff0000', glow: 1}}}");
    EXPECT_EQ(ColorAt({-5, 5}), "#f00");
    EXPECT_EQ(ColorAt({5, 5}), "#00f");
    EXPECT_EQ(ColorAt({-5, -5}), "#00f");
}

TEST_F(Drawing, FogTexturesAndBlendingColourASurface) {
    const auto wall = Make("MeshRenderer: {model: {quad: 8, swatch: 1, glow: 1}, "
                           "texture: {swatches: ['#ff0000', '#00ff00']}}");
    EXPECT_EQ(ColorAt({0, 0}), "#0f0");
    const auto place = Make("Environment: {sky: ['#0000ff'], fog: true, fogColor: '#ffffff', fogStart: 0, fogEnd: 25}");
    EXPECT_EQ(ColorAt({0, 0}), "#6f6");
    place->SetActive(false);
    EXPECT_EQ(ColorAt({0, 0}), "#0f0");
    wall->Get<MeshRenderer>()->SetAlpha(0.4f);
    EXPECT_EQ(ColorAt({0, 0}), "#069");
}

// Batches side by side in one picture that differ in a single setting each, drawn in both orders: none may take
// the culling, blending or fog of the one before, in this picture or the last.
TEST_F(Drawing, EachBatchKeepsItsOwnSettingsWhateverWasDrawnBefore) {
    Make("{scale: [-1, 1, 1], MeshRenderer: {model: {quad: 4, at: [5, 5, 0], color: '#ff0000', glow: 1}}}");
    Make("MeshRenderer: {model: {quad: 4, at: [5, 5, 0], color: '#00ff00', glow: 1}}");
    Make("MeshRenderer: {model: {quad: 4, at: [5, -5, 0], color: '#ffffff', glow: 1}, tint: '#ff0000', alpha: 0.5}");
    Make("{position: [0, -5, 0], MeshRenderer: {model: {quad: 4, at: [-5, 0, 0], swatch: 1, glow: 1}, "
         "texture: {swatches: ['#ff0000', '#00ff00']}}}");
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_THAT(ColorsAt({{-5, 5}, {5, 5}, {5, -5}, {-5, -5}}), ElementsAre("#f00", "#0f0", "#807", "#0f0"));
    }
    const auto place = Make("Environment: {sky: ['#0000ff'], fog: true, fogColor: '#ffffff', fogStart: 0, fogEnd: 25}");
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_THAT(ColorsAt({{-5, 5}, {5, 5}, {5, -5}, {-5, -5}}), ElementsAre("#f66", "#6f6", "#83b", "#6f6"));
    }
    place->SetActive(false);
    EXPECT_THAT(ColorsAt({{-5, 5}, {5, 5}, {5, -5}, {-5, -5}}), ElementsAre("#f00", "#0f0", "#807", "#0f0"));
}

TEST_F(Drawing, LaterCameraDrawsItsOwnLayerOverTheFirst) {
    Make("MeshRenderer: {model: {quad: 8, color: '#ff0000', glow: 1}}");
    Make("{layer: Prize, MeshRenderer: {model: {quad: 4, at: [0, 0, 2], color: '#00ff00', glow: 1}}}");
    EXPECT_EQ(ColorAt({0, 0}), "#f00");
    Make("{position: [0, 0, -10], Camera: {fieldOfView: 90, depth: 1, layers: [Prize], clear: false}}");
    EXPECT_EQ(ColorAt({0, 0}), "#0f0");
    EXPECT_EQ(ColorAt({3, 3}), "#f00");
}

TEST_F(Drawing, SeeThroughPanesOfOneLookBlendFromFarToNear) {
    const auto red = Make("MeshRenderer: {model: {quad: 8, glow: 1}, tint: '#ff0000', alpha: 0.5}");
    const auto green = Instantiate(*red);
    green->Get<MeshRenderer>()->SetTint(Color::Parse("#00ff0080"));
    // Over the blue sky, the near pane gives half of the colour and the far one a quarter.
    red->SetPosition({0, 0, 5});
    EXPECT_EQ(ColorAt({0, 0}), "#483");
    red->SetPosition({0, 0, -5});
    EXPECT_EQ(ColorAt({0, 0}), "#843");
}

// Each camera's instances go to one buffer after those drawn before them in the picture,
// and the buffer grows within a picture once they no longer fit.
TEST_F(Drawing, EveryCameraDrawsItsOwnInstancesInEachPictureAsTheBufferGrows) {
    Make("MeshRenderer: {model: {quad: 4, at: [5, 0, 0], color: '#ffff00', glow: 1}}");
    Make("{position: [0, 0, -10], Camera: {fieldOfView: 90, depth: 1, layers: [Prize], clear: false}}");
    // Four by four cells on the left, each a stack of 80 panes in one colour: more instances than the buffer first
    // holds.
    const auto cell = Make("{layer: Prize, MeshRenderer: {model: {quad: 2, glow: 1}}}");
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            for (int pane = 0; pane < 80; ++pane) {
                const auto copy = Instantiate(*cell);
                copy->SetPosition({-9 + column * 2, -7.5f + row * 5, pane * 0.1f});
                copy->Get<MeshRenderer>()->SetTint(Color::Parse((column + row) % 2 ? "#ff0000" : "#00ff00"));
            }
        }
    }
    cell->SetActive(false);
    for (int picture = 0; picture < 4; ++picture) {
        EXPECT_THAT(ColorsAt({{-9, -7.5f}, {-7, -7.5f}, {-3, 7.5f}, {-5, -2.5f}, {5, 0}, {0, 0}}),
                    ElementsAre("#0f0", "#f00", "#0f0", "#f00", "#ff0", "#00f"));
    }
}

TEST_F(Drawing, EqualModelsShareACallAndThoseOutOfViewCostNothing) {
    const auto first = Make("MeshRenderer: {model: {box: 1}}");
    renderer.Draw();
    const int calls = renderer.DrawCalls();
    const int triangles = renderer.Triangles();
    for (const float x : {-3.0f, 3.0f, 50.0f, -50.0f}) {
        Instantiate(*first)->SetPosition({x, 0, 0});
    }
    renderer.Draw();
    EXPECT_EQ(renderer.DrawCalls(), calls);
    EXPECT_EQ(renderer.Triangles(), triangles + 2 * 12);
}

TEST_F(Drawing, ARingHasFewerSidesTheSmallerItIsOnTheScreen) {
    renderer.Draw();
    const int sky = renderer.Triangles();
    // Four units across, which is 128 pixels one unit ahead and 1.3 pixels 100 units ahead. A side is four triangles.
    const std::pair<float, int> cases[] = {{-9, 24 * 4}, {-6.5f, 16 * 4}, {-2, 12 * 4}, {3, 8 * 4}, {90, 6 * 4}};
    for (const auto& [z, triangles] : cases) {
        const auto ring = Make(fmt::format(
            "{{position: [0, 0, {}], ParticleSystem: {{burst: 1, loop: false, lifetime: 9, size: 4, look: ring}}}}",
            z));
        Step();
        renderer.Draw();
        EXPECT_EQ(renderer.Triangles() - sky, triangles) << z;
        ring->Destroy();
        Step();
    }
}

// The view reaches to 10 each way; each system sends out one white square, whose place alone lies outside.
TEST_F(Drawing, AParticleSystemOutOfViewCostsNothingAndOneThatReachesInIsDrawn) {
    renderer.Draw();
    const int sky = renderer.Triangles();
    const struct {
        const char* system;
        Vec2 edge;
        bool isSeen;
    } cases[] = {
        {"{position: [13, 0, 0], ParticleSystem: {burst: 1, loop: false, lifetime: 9, size: 4, look: square}}",
         {9.7f, 0},
         false},
        {"{position: [11.5, 0, 0], ParticleSystem: {burst: 1, loop: false, lifetime: 9, size: 4, look: square}}",
         {9.7f, 0},
         true},
        // In the space of a parent ten times as large.
        {"{scale: [10, 10, 10], children: {Sparks: {position: [1.3, 0, 0], ParticleSystem: {burst: 1, loop: false, "
         "lifetime: 9, "
         "size: 1, look: square, space: local}}}}",
         {9.7f, 0},
         true},
        // As long as its flight across the view.
        {"{position: [0, 14, 0], ParticleSystem: {burst: 1, loop: false, lifetime: 9, size: 1, look: square, "
         "direction: [0, -1, 0], speed: [20, 20], stretch: 1}}",
         {0, 9.7f},
         true},
    };
    for (const auto& [system, edge, isSeen] : cases) {
        const auto object = Make(system);
        Step();
        EXPECT_EQ(ColorAt(edge), isSeen ? "#fff" : "#00f") << system;
        if (!isSeen) {
            EXPECT_EQ(renderer.Triangles(), sky) << system;
        }
        object->Destroy();
        Step();
    }
}

TEST_F(Drawing, MergedMeshGivesWayWhenOneOfItsSourcesIsHidden) {
    const auto root = Make(R"(
position: [0, 5, 0]
children:
  Left: {position: [-5, 0, 0], MeshRenderer: {static: true, model: {quad: 4, color: "#ff0000", glow: 1}}}
  Right: {position: [5, 0, 0], MeshRenderer: {static: true, model: {quad: 4, color: "#00ff00", glow: 1}}}
)");
    renderer.Draw();
    const int calls = renderer.DrawCalls();
    MergeStaticMeshes(*root);
    EXPECT_EQ(ColorAt({-5, 5}), "#f00");
    EXPECT_EQ(renderer.DrawCalls(), calls - 1);

    root->Find("Left")->SetActive(false);
    EXPECT_EQ(ColorAt({-5, 5}), "#00f");
    EXPECT_EQ(ColorAt({5, 5}), "#0f0");
}

TEST_F(Drawing, PicturesThatAFrameShowsForTheFirstTimeEachLandInTheirPlace) {
    Assets::AddFolder(DataFolder());
    for (const auto& [name, color] : {std::pair("Red", "#ff0000"), {"Green", "#00ff00"}, {"White", "#ffffff"}}) {
        Files().WriteAtomically(
            DataFolder() / "Sprites/Test" / fmt::format("{}.svg", name),
            fmt::format(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="{}"/></svg>)", color));
    }
    Make(R"(
children:
  Red: {rect: {anchor: [0, 0.5, 0.5, 1]}, Image: {sprite: Sprites/Test/Red}}
  Green: {rect: {anchor: [0.5, 0.5, 1, 1]}, Image: {sprite: Sprites/Test/Green}}
  White: {rect: {anchor: [0, 0, 0.5, 0.5]}, Image: {sprite: Sprites/Test/White}}
  SmallRed: {rect: {anchor: [0.625, 0.125, 0.875, 0.375]}, Image: {sprite: Sprites/Test/Red}}
)",
         Make("Canvas: {}"));
    Step();
    EXPECT_THAT(ColorsAt({{-5, 5}, {5, 5}, {-5, -5}, {5, -5}, {9, -9}}),
                ElementsAre("#f00", "#0f0", "#fff", "#f00", "#00f"));
}

TEST_F(Drawing, EdgesTurnRoughAndSmoothAgainFromTheNextPictureWithNothingLeftOver) {
    Make("{rotation: [0, 0, 30], MeshRenderer: {model: {quad: 12, color: '#ff0000', glow: 1}}}");
    const auto blends = [](const std::vector<std::uint8_t>& pixels) {
        for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
            const bool isRed = pixels[pixel] == 255 && pixels[pixel + 2] == 0;
            const bool isBlue = pixels[pixel] == 0 && pixels[pixel + 2] == 255;
            if (!isRed && !isBlue) {
                return true;
            }
        }
        return false;
    };
    renderer.Draw();
    const std::vector<std::uint8_t> smooth = renderer.ReadPixels();
    EXPECT_TRUE(blends(smooth));

    renderer.SetSmoothsEdges(false);
    EXPECT_FALSE(renderer.SmoothsEdges());
    renderer.Draw();
    EXPECT_FALSE(blends(renderer.ReadPixels()));
    renderer.SetSmoothsEdges(true);
    renderer.Draw();
    EXPECT_TRUE(renderer.ReadPixels() == smooth);
}

// What stood still is drawn once and kept, and each picture starts from it; every picture must still be the one that
// a renderer drawing everything anew gives, whatever moved, changed or went since.
TEST_F(Drawing, EveryPictureThatStartsFromTheKeptStillWorldIsTheOneDrawnWhole) {
    // Each change comes to something that has stood still until then, and so is held; the ground never changes.
    Make("{position: [0, 0, 5], MeshRenderer: {model: {quad: 30, color: '#808080'}}}");
    const auto back = Make("{rotation: [0, 0, 30], MeshRenderer: {model: {quad: 12, color: '#ff0000'}}}");
    const auto box =
        Make("{position: [4, 2, -1], rotation: [20, 30, 0], MeshRenderer: {model: {box: 4, color: '#ffff00'}}}");
    const auto other = Make("{position: [-5, 5, -1], MeshRenderer: {model: {box: 3, color: '#00ffff'}}}");
    const auto changing = Make("{position: [5, 6, -1], MeshRenderer: {model: {box: 3, color: '#ff00ff'}}}");
    // Clear of the others' faces: where a still face and a moving one lie at the very same depth, the moving one is
    // drawn last and wins.
    const auto mover = Make("{position: [-4, -4, -5], MeshRenderer: {model: {box: 2, color: '#00ff00'}}}");
    Make("{position: [3, -3, -3], MeshRenderer: {model: {quad: 6, color: '#ffffff', glow: 1}, alpha: 0.5}}");
    Renderer forWindow{window, Renderer::Output::Window};
    // Each picture is to be kept, whatever its copies cost on this machine.
    renderer.SetWeighsKeptPicture(false);
    forWindow.SetWeighsKeptPicture(false);
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a box moves", [&] { box->SetPosition({3, 1, -1}); }},
        {"a tint", [&] { back->Get<MeshRenderer>()->SetTint(Color::Parse("#ff8080")); }},
        {"a box goes", [&] { other->SetActive(false); }},
        {"it comes back", [&] { other->SetActive(true); }},
        {"another mesh",
         [&] { changing->Get<MeshRenderer>()->SetMesh(std::make_shared<const Mesh>("Other", Shapes::Box(Vec3(2)))); }},
        {"the camera moves", [&] { camera->SetPosition({0.5f, 0, -10}); }},
        {"the light", [&] { Make("Environment: {sky: ['#000080'], lightColor: '#ff0000'}"); }},
        {"fog",
         [&] { Make("Environment: {sky: ['#0000ff'], fog: true, fogColor: '#ffffff', fogStart: 0, fogEnd: 25}"); }},
        {"a panel", [&] { MakePanel(); }},
        {"rough edges",
         [&] {
             renderer.SetSmoothsEdges(false);
             forWindow.SetSmoothsEdges(false);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        int keptPictures = 0;
        for (std::uint32_t frame = 0; frame < StillWorld::SettledFrames + 4; ++frame) {
            mover->SetPosition({-4 + static_cast<float>(frame) * 0.3f, -4, -5});
            Renderer whole{window};
            whole.SetSmoothsEdges(renderer.SmoothsEdges());
            whole.Draw();
            const std::vector<std::uint8_t> expected = whole.ReadPixels();
            const int wholeCalls = whole.DrawCalls();
            renderer.Draw();
            EXPECT_TRUE(renderer.ReadPixels() == expected) << change << ", picture " << frame;
            keptPictures += renderer.DrawCalls() < wholeCalls ? 1 : 0;
            // A window's rough world goes to a target that can take the copy once it has settled, and is then
            // rasterised as a picture of its own is.
            forWindow.Draw();
            if (!forWindow.SmoothsEdges() && frame > StillWorld::SettledFrames) {
                EXPECT_TRUE(forWindow.ReadPixels() == expected) << change << ", the window's picture " << frame;
            }
        }
        EXPECT_GE(keptPictures, 3) << change;
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, TheStillWorldHoldsWhatStayedAsItWasAndLetsItGoOnceAnyOfItMovesOrTheViewDoes) {
    using Plan = StillWorld::Plan;
    using Kept = std::vector<std::uint32_t>;
    StillWorld still;
    still.Picture({Size, Size}, RenderTarget::Use::RoughScene).BindForDrawing();
    // Frames of items as a source and a fingerprint, 0 for one that cannot be kept; the plan and the items kept in the
    // last.
    const auto play = [&](std::uint32_t frames, std::uint64_t scene, std::vector<StillWorld::Item> items,
                          bool mayKeep = true) {
        Plan plan = Plan::None;
        for (std::uint32_t frame = 0; frame < frames; ++frame) {
            plan = still.Choose(scene, items, mayKeep);
        }
        Kept kept(still.KeptItems().begin(), still.KeptItems().end());
        std::ranges::sort(kept);
        return std::pair(plan, kept);
    };
    const std::vector<StillWorld::Item> four{{1, 7}, {2, 0}, {3, 7}, {4, 9}};
    EXPECT_EQ(play(StillWorld::SettledFrames, 1, four), std::pair(Plan::None, Kept{}));
    EXPECT_EQ(play(1, 1, four), std::pair(Plan::Rebuild, Kept{0, 2, 3}));
    EXPECT_EQ(play(5, 1, four), std::pair(Plan::Reuse, Kept{0, 2, 3}));
    // Given in another order, as where a drawable came or went before them, they are the same items, still settled.
    EXPECT_EQ(play(1, 1, {{4, 9}, {3, 7}, {2, 0}, {1, 7}}), std::pair(Plan::Reuse, Kept{0, 1, 3}));
    // Equal items are held one for one: one of the two gone lets the picture go, and the rest is held anew.
    EXPECT_EQ(play(1, 1, {{1, 7}, {4, 9}}), std::pair(Plan::Rebuild, Kept{0, 1}));
    // One that moves is not held, nor, for a long while, once it stops; then the picture takes it in.
    for (std::uint64_t frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(play(1, 1, {{1, 7}, {4, 9}, {5, 100 + frame}}), std::pair(Plan::Reuse, Kept{0, 1}));
    }
    EXPECT_EQ(play(StillWorld::RestlessFrames, 1, {{1, 7}, {4, 9}, {5, 50}}).first, Plan::Reuse);
    EXPECT_EQ(play(1, 1, {{1, 7}, {4, 9}, {5, 50}}), std::pair(Plan::Rebuild, Kept{0, 1, 2}));
    // Another view lets it go until the view has stood still again.
    EXPECT_EQ(play(StillWorld::SettledFrames, 2, {{1, 7}, {4, 9}, {5, 50}}), std::pair(Plan::None, Kept{}));
    EXPECT_EQ(play(1, 2, {{1, 7}, {4, 9}, {5, 50}}).first, Plan::Rebuild);
    // One that was out of view for a while has changed, like one that moved.
    EXPECT_EQ(play(1, 2, {{1, 7}, {4, 9}}).first, Plan::Rebuild);
    EXPECT_EQ(play(StillWorld::SettledFrames + 1, 2, {{1, 7}, {4, 9}, {5, 50}}), std::pair(Plan::Reuse, Kept{0, 1}));
    // Drawn where it cannot be kept, it still settles.
    EXPECT_EQ(play(StillWorld::SettledFrames + 1, 3, {{1, 7}}, false), std::pair(Plan::None, Kept{}));
    EXPECT_TRUE(still.IsSettled());
    EXPECT_EQ(play(1, 3, {{1, 7}}).first, Plan::Rebuild);
    EXPECT_EQ(play(1, 3, {{1, 0}, {2, 0}}), std::pair(Plan::None, Kept{}));
}

// A software renderer copies the picture on the drawing thread, and a picture of a large sky that holds a few planets
// would cost that thread more than it spares; a graphics card's copy costs it nothing. The first copy of a run is cold,
// and the machine's load comes and goes, so what counts is what the copies cost once they have settled.
TEST_F(Drawing, APictureWhoseCopyCostsMoreThanDrawingWhatItHoldsIsLetGoForAWhile) {
    using Plan = StillWorld::Plan;
    // Frames of one view of two items, each copy costing `copying`, or what `cold` gives for the first copies of the
    // run, and each drawing of the held items `drawing`; the plans, and how many copies were made.
    struct Weighing {
        Weighing() { still.Picture({Size, Size}, RenderTarget::Use::RoughScene).BindForDrawing(); }

        std::vector<Plan> Play(std::uint32_t frames, std::uint64_t scene = 1) {
            std::vector<Plan> plans;
            for (std::uint32_t frame = 0; frame < frames; ++frame) {
                plans.push_back(still.Choose(scene, items, true));
                // As the painter, which takes the picture only where it is still to be kept.
                if (plans.back() == Plan::Reuse || (plans.back() == Plan::Rebuild && still.CountDrawing(drawing))) {
                    still.CountCopy(copies < cold.size() ? cold[copies] : copying);
                    ++copies;
                }
            }
            return plans;
        }
        /// Whether the last of these frames started from the picture.
        bool Keeps(std::uint32_t frames, std::uint64_t scene = 1) { return Play(frames, scene).back() == Plan::Reuse; }

        const std::vector<StillWorld::Item> items{{1, 7}, {2, 9}};
        StillWorld still;
        std::vector<double> cold;
        double copying = 1;
        double drawing = 1;
        std::size_t copies = 0;
    };
    const auto count = [](const std::vector<Plan>& plans, Plan plan) { return std::ranges::count(plans, plan); };
    constexpr std::uint32_t Weighed = StillWorld::SettledFrames + StillWorld::WeighedCopies;

    // A copy that costs the drawing thread somewhat more than drawing what it holds still spares the renderer's other
    // threads those pixels; a first copy into fresh memory several times dearer, and the next ones dearer too, decide
    // nothing once the copies that follow settle.
    const std::vector<std::pair<std::vector<double>, double>> kept{
        {{}, 2.8}, {{}, 3.4}, {{17.8, 4.0, 3.7}, 2}, {{17.8, 4.0, 3.7}, 3.4}, {{17.8, 9, 9}, 2}};
    for (const auto& [cold, copying] : kept) {
        Weighing run;
        run.cold = cold;
        run.copying = copying;
        run.drawing = 2.8;
        EXPECT_TRUE(run.Keeps(Weighed + 600)) << cold.size() << ", " << copying;
        EXPECT_EQ(run.still.TimesLetGo(), 0u) << cold.size() << ", " << copying;
    }

    // Let go while the machine is loaded, it is tried again soon with its copies weighed afresh, and kept once they
    // have settled, such as the hangar's on a machine whose other work has ended.
    Weighing settling;
    settling.copying = 5;
    settling.drawing = 2.8;
    EXPECT_TRUE(settling.Keeps(Weighed));
    EXPECT_FALSE(settling.Keeps(1));
    // Rough frames for the window then go straight into it again.
    EXPECT_FALSE(settling.still.IsSettled());
    settling.copying = 2;
    EXPECT_EQ(count(settling.Play(StillWorld::RetryFrames - 1), Plan::None), StillWorld::RetryFrames - 1);
    EXPECT_EQ(settling.Play(1).back(), Plan::Rebuild);
    EXPECT_EQ(count(settling.Play(2 * StillWorld::RestlessFrames), Plan::Reuse), 2 * StillWorld::RestlessFrames);
    EXPECT_EQ(settling.still.TimesLetGo(), 1u);
    // A load that comes back lets it go again, and it is tried again as soon.
    settling.copying = 5;
    EXPECT_FALSE(settling.Keeps(StillWorld::WeighedCopies));
    settling.copying = 2;
    EXPECT_TRUE(settling.Keeps(StillWorld::RetryFrames + StillWorld::WeighedCopies));
    EXPECT_EQ(settling.still.TimesLetGo(), 2u);

    // One whose settled copies stay dearer, such as the map's sky, is let go after each trial, and tried again ever
    // more rarely: over its last 1,200 frames, at most twice.
    Weighing dear;
    dear.copying = 3;
    dear.drawing = 1.5;
    const std::vector<Plan> plans = dear.Play(StillWorld::SettledFrames + 12 * StillWorld::RestlessFrames);
    const std::vector<Plan> last(plans.end() - 2 * StillWorld::RestlessFrames, plans.end());
    EXPECT_LE(count(last, Plan::Rebuild), 2);
    EXPECT_LE(count(last, Plan::Reuse), 2 * (StillWorld::WeighedCopies - 1));
    EXPECT_GE(dear.still.TimesLetGo(), 6u);
    EXPECT_EQ(plans.back(), Plan::None);
    // Another view, whose held items cost less to draw than the copies made so far, is weighed by them at once and
    // takes no copy, and so does a view that comes back before its while is over, as the map opened again.
    for (const std::uint64_t scene : {2, 1}) {
        const std::size_t copies = dear.copies;
        EXPECT_EQ(dear.Play(StillWorld::SettledFrames + 1, scene).back(), Plan::Rebuild) << scene;
        EXPECT_EQ(dear.Play(1, scene).back(), Plan::None) << scene;
        EXPECT_EQ(dear.copies, copies) << scene;
    }
    // One whose held items cost more to draw than those copies is kept.
    dear.drawing = 4;
    EXPECT_TRUE(dear.Keeps(StillWorld::SettledFrames + 100, 3));
}

// The window's buffers are rasterised the other way up, which may round a blend or split a shared edge otherwise.
TEST_F(Drawing, APictureDrawnForTheWindowIsTheKeptOneButForRounding) {
    // Depth decides between the box and the turned quad, the see-through pane blends over both, the panel hides some.
    Make("{rotation: [0, 0, 30], MeshRenderer: {model: {quad: 12, color: '#ff0000', glow: 1}}}");
    Make("{position: [4, 2, 0], rotation: [20, 30, 0], MeshRenderer: {model: {box: 6, color: '#ffff00'}}}");
    Make("{position: [3, -3, -2], MeshRenderer: {model: {quad: 8, color: '#00ff00', glow: 1}, alpha: 0.5}}");
    MakePanel();
    const auto differences = [](const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
        int pixels = 0;
        for (std::size_t pixel = 0; pixel < one.size(); pixel += 4) {
            const bool isRounded = std::ranges::all_of(std::views::iota(pixel, pixel + 4), [&](std::size_t channel) {
                return std::abs(one.at(channel) - other.at(channel)) <= 1;
            });
            pixels += isRounded ? 0 : 1;
        }
        return pixels;
    };
    Renderer forWindow{window, Renderer::Output::Window};
    for (const bool smooths : {true, false, true}) {
        renderer.SetSmoothsEdges(smooths);
        forWindow.SetSmoothsEdges(smooths);
        renderer.Draw();
        const std::vector<std::uint8_t> kept = renderer.ReadPixels();
        forWindow.Draw();
        // A few pixels of the edges, of the 4,096.
        EXPECT_LE(differences(forWindow.ReadPixels(), kept), Size) << (smooths ? "smooth" : "rough");
        EXPECT_EQ(forWindow.DrawCalls(), renderer.DrawCalls());
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, AnOpaquePanelSparesTheWorldBehindItAndLeavesThePictureAsItWas) {
    constexpr int BoxTriangles = 12;
    constexpr int DepthOfThePanel = 2;
    Make("MeshRenderer: {model: {box: 2, color: '#ff0000', glow: 1}}");
    Make("{position: [5, 0, 0], MeshRenderer: {model: {box: 2, color: '#ff0000', glow: 1}}}");
    const auto panel = MakePanel();
    // The first box is wholly behind the middle of the panel, the second only partly.
    renderer.Draw();
    const std::vector<std::uint8_t> picture = renderer.ReadPixels();
    const int triangles = renderer.Triangles();
    panel->Get<Occluder>()->SetEnabled(false);
    renderer.Draw();
    EXPECT_TRUE(renderer.ReadPixels() == picture);
    EXPECT_EQ(renderer.Triangles(), triangles + BoxTriangles - DepthOfThePanel);

    // The world shows through a panel that is not wholly opaque.
    panel->Get<Occluder>()->SetEnabled(true);
    panel->Get<Image>()->SetAlpha(0.9f);
    renderer.Draw();
    EXPECT_EQ(renderer.Triangles(), triangles + BoxTriangles - DepthOfThePanel);
}

TEST_F(Drawing, WhatAPanelHidesKeepsTheOrderOfTheSeeThroughRest) {
    // Two red panes, the far one hidden, the near one beside the panel and over a green pane between them. The red
    // panes are one batch, drawn as far back as its farthest pane: hiding that one must not bring the batch forward.
    const auto farRed = Make("{position: [0, 0, 5], MeshRenderer: {model: {quad: 4, color: '#ff0000', glow: 1}}}");
    const auto nearRed = Instantiate(*farRed);
    nearRed->SetPosition({7, 0, -2});
    const auto green = Make("{position: [7, 0, 0], MeshRenderer: {model: {quad: 4, color: '#00ff00', glow: 1}}}");
    for (const auto& pane : {farRed, nearRed, green}) {
        pane->Get<MeshRenderer>()->SetAlpha(0.5f);
    }
    const auto panel = MakePanel();
    renderer.Draw();
    const std::vector<std::uint8_t> picture = renderer.ReadPixels();
    panel->Get<Occluder>()->SetEnabled(false);
    renderer.Draw();
    EXPECT_TRUE(renderer.ReadPixels() == picture);
}

// Every popup's panel hides the world behind it: that holds only while the panel is opaque between its borders.
TEST_F(Drawing, ThePopupPanelIsOpaqueBetweenItsBorders) {
    const SvgDocument panel("Kit/Panel");
    const Margins& border = panel.Border();
    const Bitmap bitmap = panel.Rasterize(Vec2i(panel.Size()));
    for (int y = static_cast<int>(border.top); y < bitmap.size.y - static_cast<int>(border.bottom); ++y) {
        for (int x = static_cast<int>(border.left); x < bitmap.size.x - static_cast<int>(border.right); ++x) {
            ASSERT_EQ(bitmap.pixels.at(static_cast<std::size_t>((y * bitmap.size.x + x) * 4 + 3)), 255)
                << x << ", " << y;
        }
    }
}

TEST_F(Drawing, AnUnderlineInSmallPrintIsNeverThinnerThanAPixel) {
    // Rows of the picture that the white text lights on the red ground; hyphens leave the rows below them dark.
    const auto litRows = [this](std::string_view text, float shiftInPixels) {
        const Ref<SceneObject> canvas = Make("Canvas: {}");
        Make(fmt::format(R"(
children:
  Ground: {{Image: {{color: '#ff0000'}}}}
  Text: {{rect: {{anchor: fill, pos: [0, {}]}}, Label: {{text: '{}', size: 110, color: '#ffffff'}}}}
)",
                         shiftInPixels / Canvas::ScaleFactor(), text),
             canvas.Get());
        Step();
        renderer.Draw();
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
        int rows = 0;
        for (int y = 0; y < Size; ++y) {
            int lit = 0;
            for (int x = 0; x < Size; ++x) {
                lit += pixels.at(static_cast<std::size_t>(y * Size + x) * 4 + 1) > 64;
            }
            rows += lit >= 4;
        }
        canvas->Destroy();
        Step();
        return rows;
    };
    for (const float shift : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        EXPECT_GT(litRows("<u>--------</u>", shift), litRows("--------", shift)) << shift << " px down";
    }
}

TEST_F(Drawing, OverlaysKeepTheirOrderWhereTheyOverlapThoughPicturesAndTextAreDrawnApart) {
    Assets::AddFolder(DataFolder());
    Files().WriteAtomically(DataFolder() / "Sprites/Test/Green.svg",
                            R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#00ff00"/></svg>)");
    // Text over a plain ground and under a picture, which may not be drawn with the picture before the text.
    Make(R"(
children:
  Ground: {Image: {color: '#ff0000'}}
  Corner: {rect: {anchor: [0, 0, 0.25, 0.25]}, Image: {sprite: Sprites/Test/Green}}
  Text: {rect: {anchor: [0, 0.25, 1, 0.75]}, Label: {text: WWWW, size: 200, color: '#ffffff'}}
  Cover: {rect: {anchor: [0.5, 0, 1, 1]}, Image: {sprite: Sprites/Test/Green}}
)",
         Make("Canvas: {}"));
    Step();
    renderer.Draw();
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
    const auto colorAt = [&](int x, int y) {
        const std::uint8_t* color = &pixels.at(static_cast<std::size_t>(y * Size + x) * 4);
        return fmt::format("#{:02x}{:02x}{:02x}", color[0], color[1], color[2]);
    };
    std::set<std::string> left;
    std::set<std::string> right;
    for (int y = Size / 4; y < Size * 3 / 4; ++y) {
        for (int x = 0; x < Size / 2 - 1; ++x) {
            left.insert(colorAt(x, y));
            right.insert(colorAt(x + Size / 2 + 1, y));
        }
    }
    EXPECT_TRUE(left.contains("#ff0000"));
    // The caption shows between the ground and the cover.
    EXPECT_GT(left.size(), 1u);
    EXPECT_FALSE(left.contains("#00ff00"));
    EXPECT_THAT(right, ElementsAre("#00ff00"));
    EXPECT_EQ(colorAt(4, Size - 4), "#00ff00");
}

/// Runs of three vertices, each marked by its number in the first texture coordinate.
struct Runs {
    void Add(Batch::Reads reads, Rect box) {
        runs.push_back({.first = vertices.size(), .count = 3, .reads = reads, .pixels = 1, .box = box});
        vertices.insert(vertices.end(), 3, Batch::Vertex{.uv = {static_cast<float>(runs.size() - 1), 0}});
    }

    std::vector<Batch::Run> runs;
    std::vector<Batch::Vertex> vertices;
};

TEST(OverlayBatch, ARunJoinsTheEarliestOfItsKindThatNothingBetweenCovers) {
    Runs made;
    // Two buttons with a caption each, and a picture over both captions.
    made.Add(Batch::ReadsPicture, {{0, 0}, {10, 10}});
    made.Add(Batch::ReadsGlyphs, {{2, 2}, {8, 8}});
    made.Add(Batch::ReadsPicture, {{20, 0}, {30, 10}});
    made.Add(Batch::ReadsGlyphs, {{22, 2}, {28, 8}});
    made.Add(Batch::ReadsPicture, {{5, 5}, {25, 6}});
    // A caption beside them all passes that picture to join the others, a plain patch over it cannot, and a picture
    // beyond them joins the first.
    made.Add(Batch::ReadsGlyphs, {{40, 0}, {50, 10}});
    made.Add(Batch::ReadsNothing, {{40, 0}, {50, 10}});
    made.Add(Batch::ReadsPicture, {{60, 0}, {70, 10}});
    std::vector<Batch::Vertex> arranged;
    const std::vector<Batch::Run> groups = Batch::Arranged(made.runs, made.vertices, arranged);

    std::vector<Batch::Reads> reads;
    std::vector<int> firsts;
    for (const Batch::Run& group : groups) {
        reads.push_back(group.reads);
        firsts.push_back(static_cast<int>(group.first));
    }
    EXPECT_THAT(reads, ElementsAre(Batch::ReadsPicture, Batch::ReadsGlyphs, Batch::ReadsPicture, Batch::ReadsNothing));
    EXPECT_THAT(firsts, ElementsAre(0, 9, 18, 21));
    std::vector<int> order;
    for (std::size_t vertex = 0; vertex < arranged.size(); vertex += 3) {
        order.push_back(static_cast<int>(arranged[vertex].uv.x));
    }
    EXPECT_THAT(order, ElementsAreArray({0, 2, 7, 1, 3, 5, 4, 6}));
}

TEST(OverlayBatch, SmallRunsShareACallAndABatchKeepsToItsMostCalls) {
    const auto run = [](std::size_t first, Batch::Reads reads, float pixels) {
        return Batch::Run{.first = first, .count = 3, .reads = reads, .pixels = pixels};
    };
    // A plain ground, a few small pictures and captions on it, and two large ones of each kind.
    const std::vector<Batch::Run> runs{run(0, Batch::ReadsNothing, 100'000),  run(3, Batch::ReadsPicture, 50),
                                       run(6, Batch::ReadsGlyphs, 60),        run(9, Batch::ReadsPicture, 40),
                                       run(12, Batch::ReadsPicture, 200'000), run(15, Batch::ReadsGlyphs, 100'000)};
    for (const std::size_t mostCalls : {1, 2, 3, 10}) {
        const std::vector<Batch::Run> groups = Batch::Grouped(runs, mostCalls);
        ASSERT_LE(groups.size(), mostCalls);
        std::size_t next = 0;
        for (const Batch::Run& group : groups) {
            EXPECT_EQ(group.first, next);
            next += group.count;
        }
        EXPECT_EQ(next, 18u);
        if (mostCalls == 10) {
            // The ground reads nothing, the small ones share a call, and each large one has its own.
            std::vector<Batch::Reads> reads;
            for (const Batch::Run& group : groups) {
                reads.push_back(group.reads);
            }
            EXPECT_THAT(reads,
                        ElementsAre(Batch::ReadsNothing, Batch::ReadsBoth, Batch::ReadsPicture, Batch::ReadsGlyphs));
        }
    }
}

TEST_F(Drawing, CameraEffectReworksThePicture) {
    struct Dimmer final : Component, CameraEffect {
        void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override {
            constexpr int GlowOnlyPass = 4;
            EffectMaterial material(Load<EffectShader>("Shaders/Bloom"));
            material.SetFloat("_Intensity", 0.4f);
            material.Blit(source, destination, GlowOnlyPass);
        }
    };
    const auto dimmer = camera->Add<Dimmer>();
    EXPECT_EQ(ColorAt({0, 0}), "#006");
    dimmer->SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0}), "#00f");
}

} // namespace
