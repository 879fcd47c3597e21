/*
 * Tests the components that give an object its place in the world: meshes and their colours,
 * bounds, camera, colliders, triggers and particles. Most tests build their objects from a YAML
 * template, let frames or seconds pass where the behaviour depends on time, and compare what a
 * component reports with values worked out by hand.
 */
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/system/Device.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class World : public EngineTest {
protected:
    static const Mesh& MeshOf(const std::string& model) {
        return *Make("MeshRenderer: {model: " + model + "}")->Get<MeshRenderer>()->SharedMesh();
    }
};

/// Negative when the faces look inwards, and off when one is missing.
float VolumeOf(const Mesh& mesh) {
    const Triangles& corners = mesh.Vertices();
    float volume = 0;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        // Adds six times the signed volume of the tetrahedron between the origin and one triangle.
        // Moving a closed mesh by 3 on each axis leaves the sum as it was, but a missing face then
        // shows even if its plane passes through the origin, where it would have added nothing.
        volume += glm::dot(corners[first].position + 3.0f,
                           glm::cross(corners[first + 1].position + 3.0f, corners[first + 2].position + 3.0f));
    }
    return volume / 6;
}

TEST_F(World, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from plain geometry. A four-sided cylinder of radius 1 has a square base
    // of area 2, so a height of 2 gives 4, and a cone of height 3 gives 2 * 3 / 3 = 2. The
    // L-shaped outline has area 3 and depth 2, and is listed in both directions because the faces
    // must look outwards either way. Mirroring on two axes makes 4 boxes, and repeating them 3
    // times makes 12.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{block: 2, bevel: 0.1}", 7.885f},
        {"{cylinder: [1, 2], sides: 4}", 4},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{sphere: 1, sides: 64}", 4.189f},
        {"{box: 2, patches: [{color: black}]}", 8},
        {"{dome: 1, sides: 64}", 2.094f},
        {"{rock: 1, detail: 4}", 4.189f},
        {"{torus: [1, 0.5], sides: 64}", 4.081f},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2}", 6},
        {"{beam: [[0, 0, 0], [0, 4, 0], [0, 4, 4]], width: 0.5}", 2},
        {"{box: 1, at: [2, 0, 2], mirror: xz, repeat: {count: 3, step: [0, 2, 0]}}", 12},
        {"{box: 1, scatter: {count: 9, area: [9, 0, 9], avoid: [-2, -2, 2, 2]}}", 9},
    };
    for (const auto& [model, volume] : cases) {
        // One percent leaves room for round shapes being built from flat faces.
        EXPECT_NEAR(VolumeOf(MeshOf(model)), volume, volume * 0.01f) << model;
    }
}

TEST_F(World, NearestPaletteWinsAndEqualColoursShareAMesh) {
    const auto root = Make(R"(
Palette: {colors: {wall: "#ff0000", unused: "#123456"}}
children:
  Far: {MeshRenderer: {model: {colors: {wall: white}, box: 1, color: wall}}}
  Near: {Palette: {colors: {wall: "#00ff00"}}, MeshRenderer: {model: {colors: {wall: white}, box: 1, color: wall}}}
  Nested: {MeshRenderer: {model: {colors: {wall: "#0000ff"}, model: {colors: {wall: white}, box: 1, color: wall}}}}
)");
    const auto meshOf = [](SceneObject& object) { return object.Get<MeshRenderer>()->SharedMesh(); };
    // The white in the innermost model is only a fallback. Far takes the root's red, Near its own
    // green ahead of that red, and Nested the blue of the model around it, also ahead of the red.
    EXPECT_EQ(meshOf(root->Child(0))->Vertices()[0].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(meshOf(root->Child(1))->Vertices()[0].color, Vec4(0, 1, 0, 1));
    EXPECT_EQ(meshOf(root->Child(2))->Vertices()[0].color, Vec4(0, 0, 1, 1));
    // The copy hangs under the same root, so it resolves to the same colours.
    EXPECT_EQ(meshOf(root->Child(0)), meshOf(*Instantiate(root->Child(0), root)));

    ExpectError("no colour is named 'roof'");
    Make("MeshRenderer: {model: {box: 1, color: roof}}");
}

TEST_F(World, BoundsFollowTheObjectEvenWhileHidden) {
    const auto object = Make("{active: false, position: [10, 0, 0], rotation: [0, 0, 90], scale: [-1, 2, 1], "
                             "MeshRenderer: {model: {block: [1, 3, 1]}}}");
    const Bounds bounds = object->Get<MeshRenderer>()->WorldBounds();
    // The block spans 0 to 3 in y, which the scale makes 0 to 6. The quarter turn lays that along
    // negative x, so from 10 it reaches back to 4. The negative scale swaps the ends of the x
    // side, so the corners have to be sorted again.
    EXPECT_NEAR(glm::distance(bounds.min, Vec3(4, -0.5f, -0.5f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(bounds.max, Vec3(10, 0.5f, 0.5f)), 0, 1e-4f);
}

TEST_F(World, CameraProjectsBothWays) {
    Screen::Resize({500, 1000});
    const auto camera = Make("{position: [0, 5, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}")->Get<Camera>();
    const Vec3 point(10, 10, -5);
    // Turned by 90 degrees, the camera looks along +x with -z on its right. The point is 10 ahead,
    // 5 up and 5 to the right. At that depth the view reaches 10 up and, on a screen half as wide
    // as high, 5 sideways: hence the right edge, three quarters of the way up, with the depth as
    // z.
    const Vec3 onScreen(500, 750, 10);
    EXPECT_NEAR(glm::distance(camera->WorldToScreenPoint(point), onScreen), 0, 0.01f);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0, 0.01f);
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    EXPECT_NEAR(glm::distance(Vec2(clip) / clip.w, Vec2(1, 0.5f)), 0, 0.001f);
}

TEST_F(World, RayFindsTheNearestEnabledColliderOnItsLayers) {
    const auto root = Make(R"(
children:
  Wall: {position: [0, 0, 20], BoxCollider: {size: [10, 10, 2]}}
  Ball: {position: [0, 0, 10], scale: 4, layer: Toys, SphereCollider: {radius: 0.5}}
  Gate: {position: [0, 0, 5], BoxCollider: {trigger: true}}
  Behind: {position: [0, 0, -5], BoxCollider: {}}
)");
    // The ball's radius is 0.5 * 4 = 2, so it is hit at 10 - 2 = 8. The gate is nearer, but rays
    // pass through triggers.
    EXPECT_FLOAT_EQ(Collider::Raycast({}).value().distance, 8);
    // Three to the side misses the ball but not the wall, whose front is at 20 - 1 = 19.
    EXPECT_FLOAT_EQ(Collider::Raycast({.origin = {3, 0, 0}}).value().distance, 19);
    EXPECT_FLOAT_EQ(Collider::Raycast({}, LayerMask::Of({"Default"})).value().distance, 19);
    root->Find("Wall")->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Collider::Raycast({.origin = {3, 0, 0}}));
}

TEST_F(World, TriggerHearsOfEachEntryAndExitOnce) {
    struct Doorman final : Component, TriggerHandler {
        void OnTriggerEnter() override { heard += '+'; }
        void OnTriggerExit() override { heard += '-'; }
        std::string heard;
    };
    const auto doorman = Make("BoxCollider: {trigger: true}")->Add<Doorman>();
    const auto visitor = Make("SphereCollider: {}");
    // Enters at 0.5, stays inside at 0 without a second call, leaves at -5 and enters again at 0.
    for (const float x : {5.0f, 0.5f, 0.0f, -5.0f, 0.0f}) {
        visitor->SetPosition({x, 0, 0});
        Step();
    }
    // Destroying a visitor that is still inside counts as its exit, the last '-' below.
    visitor->Destroy();
    Step(3);
    EXPECT_EQ(doorman->heard, "+-+-");
}

TEST_F(World, ParticlesKeepToTheirLimitAndOutliveAStop) {
    const auto root = Make(R"(
ParticleSystem: {autoPlay: false, rate: 100, max: 30, lifetime: 1}
children:
  Puff: {ParticleSystem: {autoPlay: false, loop: false, burst: 5, duration: 0.1, lifetime: 0.7}}
)");
    const auto stream = root->Get<ParticleSystem>();
    const auto puff = root->Child(0).Get<ParticleSystem>();
    Play(1);
    EXPECT_FALSE(stream->IsPlaying());

    stream->Play();
    Play(0.5f);
    // Half a second at 100 a second would make 50, so the limit holds. The child was started by
    // its parent's Play.
    EXPECT_EQ(stream->ParticleCount(), 30);
    EXPECT_EQ(puff->ParticleCount(), 5);
    stream->Stop();
    Play(0.3f);
    // At 0.8 seconds the stream still has particles, which live for 1 second, while the puff's
    // died at 0.7. A system plays until its last particle is gone.
    EXPECT_TRUE(stream->IsPlaying());
    EXPECT_FALSE(puff->IsPlaying());
    Play(1);
    EXPECT_FALSE(stream->IsPlaying());
}

} // namespace
