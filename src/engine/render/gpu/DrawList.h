#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/StillWorld.h"

#include <optional>
#include <span>

namespace Engine {

class Camera;

/// What one camera sees in one frame, gathered into as few batches as can be. It keeps its memory between frames.
class DrawList {
public:
    /// What the instances of a batch have in common.
    struct Look {
        auto operator<=>(const Look&) const = default;

        const Material* material;
        const Texture* texture;
        const Mesh* mesh;
        Mesh::Portion portion;
        Blend blend;
        bool isMirrored;
    };

    struct Instance {
        /// The first three rows of the world matrix.
        std::array<Vec4, 3> rows;
        Vec4 tint;
    };

    struct Batch {
        Look look;
        int firstInstance;
        int instanceCount;
        float order;
    };

    /// How a list keeps the still part of its world: `scene` stands for everything but the items that sets their
    /// pixels (see StillWorld).
    struct Keeping {
        StillWorld& still;
        std::uint64_t scene;
        bool mayKeep;
    };

    /// Asks every drawable on the camera's layers. The hidden areas, in screen pixels, are covered by opaque overlays.
    void Gather(const Camera& camera, std::span<const Rect> hiddenAreas = {}, std::optional<Keeping> keeping = {});
    /// Whatever lies outside the view, or wholly behind a hidden area, is not drawn. A stand-in of the mesh is drawn in
    /// its place where the difference could not be seen.
    void Add(const Mesh& mesh, const Material& material, const Texture* texture, const Mat4& matrix, Color tint);
    /// False only where whatever lies within the box would be left out as wholly outside the view, however its own box
    /// is rounded: for leaving out many items at once.
    bool MayShow(const Bounds& bounds) const;
    /// The camera's right, up and forward, for pictures that face it.
    const glm::mat3& ViewAxes() const { return viewAxes; }

    /// Opaque ones from near to far, then the others from far to near. Those in the kept picture are left out.
    std::span<const Batch> Batches() const { return batches; }
    /// What the last gathering did with the still part of the world.
    StillWorld::Plan StillPlan() const { return stillPlan; }
    /// The opaque items to be drawn into the kept picture, in the same order, where it is to be drawn anew.
    std::span<const Batch> KeptBatches() const { return keptBatches; }
    std::span<const Instance> Instances() const { return instances; }
    /// The hidden areas as x and y from -1 to 1 across the view, for the depth that keeps the rest from being drawn.
    std::span<const Rect> HiddenAreas() const { return hiddenAreas; }

private:
    struct Item {
        /// Into the frame's distinct looks.
        std::uint32_t look;
        float order;
        Instance instance;
        /// Wholly behind a hidden area: it is not drawn.
        bool isHidden;
        /// In the kept picture.
        bool isKept;
    };

    /// An item's look and order as one number that sorts as they do, and where the item is.
    struct SortKey {
        std::uint64_t key;
        std::uint32_t item;
    };

    struct LookHash {
        std::size_t operator()(const Look& look) const noexcept;
    };

    /// The sides of a hidden area, then the near plane, and how far a box reaches across each for each unit of its
    /// extents.
    struct Volume {
        std::array<Vec4, 5> planes;
        std::array<Vec3, 5> reach;
    };

    /// Into the frame's distinct looks.
    std::uint32_t IndexOf(const Look& look);
    /// Where a look that is not yet in `lookSlots` goes.
    std::uint32_t& EmptySlotOf(const Look& look);
    /// How far, in the mesh's units, a surface may stray unseen, when the mesh's nearest point is so far ahead.
    float UnseenError(const Mesh& mesh, const Mat4& matrix, float nearSide) const;
    bool IsInView(const CenteredBox& box) const;
    bool IsHidden(const CenteredBox& box) const;
    void FormBatches();
    /// Of the sorted items that pass, into `formed`, with their instances after those already formed.
    template <typename Passes>
    void FormBatches(std::vector<Batch>& formed, Passes passes);

    /// The sides of the view, and how far a box reaches across each for each unit of its extents, component by
    /// component, so that a box is tested against all of them at once. The last two are never crossed.
    struct Sides {
        static constexpr std::size_t Count = 8;
        std::array<float, Count> x, y, z, w;
        std::array<float, Count> reachX, reachY, reachZ;
    };
    Sides sides;
    std::vector<Rect> hiddenAreas;
    std::vector<Volume> hiddenVolumes;
    /// The pixels that one unit spans, one unit ahead of the camera.
    float pixelsPerUnit = 1;
    glm::mat3 viewAxes{1};
    /// How far a box reaches along the view for each unit of its extents.
    Vec3 forwardReach{0, 0, 1};
    Vec3 eye{0};
    std::vector<Look> looks;
    /// The looks by their hash, as places in `looks`, with room to spare; `NoLook` where none is.
    static constexpr std::uint32_t NoLook = ~std::uint32_t{0};
    std::vector<std::uint32_t> lookSlots;
    /// The looks from first to last in their order, and each look's place in it.
    std::vector<std::uint32_t> lookOrder;
    std::vector<std::uint32_t> lookRanks;
    std::vector<Item> items;
    std::vector<SortKey> sortKeys;
    std::vector<Instance> instances;
    std::vector<Batch> batches;
    /// Where the list keeps the still world, what gives the items now, and what each opaque one is and where it is.
    bool isFingerprinting = false;
    const void* submitter = nullptr;
    std::uint64_t submitted = 0;
    std::vector<StillWorld::Item> stillItems;
    std::vector<std::uint32_t> stillItemsAt;
    StillWorld::Plan stillPlan = StillWorld::Plan::None;
    std::vector<Batch> keptBatches;
};

} // namespace Engine
