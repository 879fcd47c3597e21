/*
 * Checks that a batcher frees the meshes it combined, and that a clip's duration is read from the
 * layer asked for. MakeBatched builds the scene for the batcher tests, and the two counters sort
 * its renderers' shared meshes by whether the name starts with "Combined". One combined mesh means
 * that the batch exists, and none that it has been freed.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "ui/effects/AnimatorExtensions.h"

namespace {

class Effects : public EngineTest {
public:
    /// Two static boxes at the top and a plain one deeper down, under a batcher.
    Engine::Ref<Engine::SceneObject> MakeBatched(bool batchOnEnable) {
        // Doubled braces come out of the formatting as single ones, so the lone empty pair after
        // batchOnEnable is the one place filled in.
        return Make(fmt::format(R"(
DynamicBatcher: {{batchOnEnable: {}}}
children:
  Left: {{position: [-2, 0, 0], MeshRenderer: {{static: true, model: {{box: 1, color: "#ff0000"}}}}}}
  Right: {{position: [2, 0, 0], MeshRenderer: {{static: true, model: {{box: 1, color: "#ff0000"}}}}}}
  Group:
    children:
      Deep: {{MeshRenderer: {{model: {{box: 1, color: "#00ff00"}}}}}})",
                                batchOnEnable));
    }

    static int CombinedMeshes(Engine::SceneObject& root) {
        return static_cast<int>(std::ranges::count_if(
            root.GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive), [](const auto& renderer) {
                const auto& mesh = renderer->SharedMesh();
                // A renderer without a mesh counts neither here nor in OtherMeshes.
                return mesh && mesh->Name().starts_with("Combined");
            }));
    }

    static int OtherMeshes(Engine::SceneObject& root) {
        return static_cast<int>(std::ranges::count_if(
            root.GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive), [](const auto& renderer) {
                const auto& mesh = renderer->SharedMesh();
                return mesh && !mesh->Name().starts_with("Combined");
            }));
    }
};

TEST_F(Effects, BatcherFreesItsCombinedMeshesWhenItIsRemovedWhicheverWayItBatches) {
    for (const bool batchOnEnable : {false, true}) {
        const auto root = MakeBatched(batchOnEnable);
        Step();
        EXPECT_EQ(CombinedMeshes(*root), 1) << batchOnEnable;

        // The batcher is the one component the layout puts on the root, so asking for the base
        // type finds it.
        root->Get<Engine::Component>()->DestroyComponent();
        Step();
        EXPECT_EQ(CombinedMeshes(*root), 0) << batchOnEnable;
        // Left, Right and Deep must each hold a mesh that is not a combined one, so removing the
        // batcher leaves no renderer bare.
        EXPECT_EQ(OtherMeshes(*root), 3) << batchOnEnable;
        root->Destroy();
        Step();
    }
}

TEST_F(Effects, BatcherThatBatchesOnEnableFreesItsMeshesWhileHidden) {
    const auto root = MakeBatched(true);
    Step();
    root->SetActive(false);
    // No frame runs between the switch and the count, so the freeing here and the rebuilding below
    // must happen within SetActive itself.
    EXPECT_EQ(CombinedMeshes(*root), 0);
    root->SetActive(true);
    EXPECT_EQ(CombinedMeshes(*root), 1);
}

TEST_F(Effects, ClipDurationIsThatOfTheClipOnTheLayerAsked) {
    const auto animator = Make(R"(
Animator:
  start: none
  states:
    Show: {length: 0.75, tracks: {.: {scale: [0, 1]}}})")
                              ->Get<Engine::Animator>();
    Step();
    // The animator starts in no state, so the query below logs this error and gives 0.
    ExpectError("Animator is not playing!");
    EXPECT_EQ(AnimatorExtensions::GetClipDuration(*animator, 0), 0);

    animator->Play("Show");
    EXPECT_EQ(AnimatorExtensions::GetClipDuration(*animator, 0), 0.75f);
    // Show plays on layer 0, and its 0.75 must not be given as the answer for layer 1.
    EXPECT_EQ(AnimatorExtensions::GetClipDuration(*animator, 1), 0);
}

} // namespace
