#include "engine/render/gpu/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gpu/Fingerprint.h"
#include "engine/system/Device.h"

#include <bit>
#include <numeric>

namespace Engine {
namespace {

/// The bits of a number that sort as the numbers do, with zero and minus zero the same.
std::uint32_t SortableBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

constexpr std::uint64_t SourceSpread = 0x9E37'79B9'7F4A'7C15u;

/// Of everything that sets an opaque item's pixels, for a given view, light and fog.
std::uint64_t FingerprintOf(const Mesh& mesh, const Material& material, const Texture* texture, Mesh::Portion portion,
                            const DrawList::Instance& instance) {
    Fingerprint print;
    print.Add(mesh.Serial());
    print.Add(texture ? texture->Serial() : 0);
    print.Add(static_cast<std::uint64_t>(portion) | std::uint64_t{material.isUnlit} << 8 |
              std::uint64_t{material.isFogged} << 9 | std::uint64_t{material.isDoubleSided} << 10);
    if (texture) {
        print.AddBits(material.TextureTransform());
    }
    // The matrix's sign, which sets the faces' winding, is in its rows.
    print.AddBits(instance);
    return print.Value();
}

/// A hash's place in a table whose size is a power of two, from its upper bits once spread: the looks' hashes differ
/// little in their lowest bits, where the pointers' alignment leaves zeros.
std::size_t SlotOf(std::size_t hash, std::size_t slots) {
    return static_cast<std::size_t>((hash * 0x9E37'79B9'7F4A'7C15u) >> (64 - std::countr_zero(slots)));
}

float LargestMagnitude(Vec3 vector) {
    const Vec3 sizes = Magnitudes(vector);
    return std::max({sizes.x, sizes.y, sizes.z});
}

} // namespace

std::size_t DrawList::LookHash::operator()(const Look& look) const noexcept {
    std::size_t hash = static_cast<std::size_t>(look.portion) << 3 | static_cast<std::size_t>(look.blend) << 1 |
                       static_cast<std::size_t>(look.isMirrored);
    for (const void* part : {static_cast<const void*>(look.material), static_cast<const void*>(look.texture),
                             static_cast<const void*>(look.mesh)}) {
        hash = hash * 0x9E37'79B9'7F4A'7C15u ^ std::hash<const void*>{}(part);
    }
    return hash;
}

void DrawList::Gather(const Camera& camera, std::span<const Rect> hidden, std::optional<Keeping> keeping) {
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    const std::array<Vec4, Sides::Count> frustum{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2],
                                                 Vec4(0, 0, 0, 1),  Vec4(0, 0, 0, 1)};
    for (std::size_t side = 0; side < Sides::Count; ++side) {
        const Vec4 plane = frustum[side];
        const Vec3 reach = Magnitudes(Vec3(plane));
        sides.x[side] = plane.x;
        sides.y[side] = plane.y;
        sides.z[side] = plane.z;
        sides.w[side] = plane.w;
        sides.reachX[side] = reach.x;
        sides.reachY[side] = reach.y;
        sides.reachZ[side] = reach.z;
    }
    hiddenAreas.clear();
    hiddenVolumes.clear();
    for (const Rect& area : hidden) {
        const Vec2 low = area.min * 2.0f / Vec2(Screen::Size()) - 1.0f;
        const Vec2 high = area.max * 2.0f / Vec2(Screen::Size()) - 1.0f;
        hiddenAreas.push_back({low, high});
        Volume& volume = hiddenVolumes.emplace_back();
        volume.planes = {rows[0] - low.x * rows[3], high.x * rows[3] - rows[0], rows[1] - low.y * rows[3],
                         high.y * rows[3] - rows[1], rows[3] + rows[2]};
        std::ranges::transform(volume.planes, volume.reach.begin(), [](Vec4 plane) { return Magnitudes(Vec3(plane)); });
    }
    pixelsPerUnit = camera.ProjectionMatrix()[1][1] * static_cast<float>(Screen::Size().y) / 2;
    viewAxes = glm::mat3_cast(camera.Object().Rotation());
    forwardReach = Magnitudes(viewAxes[2]);
    eye = camera.Object().Position();

    looks.clear();
    std::ranges::fill(lookSlots, NoLook);
    items.clear();
    isFingerprinting = keeping.has_value();
    stillItems.clear();
    stillItemsAt.clear();
    Live<Drawable>().ForEach([&](Drawable& drawable) {
        if (camera.Sees(drawable.Object().GetLayer())) {
            submitter = &drawable;
            submitted = 0;
            drawable.Submit(*this);
        }
    });

    stillPlan = StillWorld::Plan::None;
    if (keeping) {
        stillPlan = keeping->still.Choose(keeping->scene, stillItems, keeping->mayKeep);
        for (const std::uint32_t item : keeping->still.KeptItems()) {
            items[stillItemsAt[item]].isKept = true;
        }
    }
    FormBatches();
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Texture* texture, const Mat4& matrix, Color tint) {
    // What a drawable gives is told apart by its order, whether it is drawn or not.
    const std::uint64_t call = submitted++;
    tint = tint * material.tint;
    if (tint.a <= 0) {
        return;
    }
    const CenteredBox box = mesh.LocalBounds().Transformed(matrix).Centered();
    if (!IsInView(box)) {
        return;
    }
    const bool isHidden = IsHidden(box);
    const float depth = glm::dot(box.center - eye, viewAxes[2]);
    const float reach = glm::dot(box.extents, forwardReach);
    // Going by the far side puts the ground after what stands on it, which spares most of its pixels.
    const float farSide = depth + reach;
    const Mesh& shown = mesh.HasStandIns() ? mesh.Within(UnseenError(mesh, matrix, depth - reach)) : mesh;
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const Instance instance{{Vec4(matrix[0][0], matrix[1][0], matrix[2][0], matrix[3][0]),
                             Vec4(matrix[0][1], matrix[1][1], matrix[2][1], matrix[3][1]),
                             Vec4(matrix[0][2], matrix[1][2], matrix[2][2], matrix[3][2])},
                            tint.ToVec4()};
    const auto add = [&](Mesh::Portion portion, Blend blend) {
        if (shown.TriangleCount(portion) > 0) {
            items.push_back({.look = IndexOf({&material, texture, &shown, portion, blend, isMirrored}),
                             .order = blend == Blend::Opaque ? farSide : -depth,
                             .instance = instance,
                             .isHidden = isHidden,
                             .isKept = false});
            // Only what is opaque can be kept. Two drawables' calls would share a source only if their addresses,
            // spread by an odd factor, lay as close as the calls' count.
            if (isFingerprinting && blend == Blend::Opaque) {
                stillItems.push_back({std::bit_cast<std::uintptr_t>(submitter) * SourceSpread +
                                          (call << 2 | static_cast<std::uint64_t>(portion)),
                                      FingerprintOf(shown, material, texture, portion, instance)});
                stillItemsAt.push_back(static_cast<std::uint32_t>(items.size() - 1));
            }
        }
    };

    if (material.blend != Blend::Opaque) {
        add(Mesh::Portion::Whole, material.blend);
    } else if (tint.a < 1) {
        add(Mesh::Portion::Whole, Blend::Alpha);
    } else {
        add(Mesh::Portion::Solid, Blend::Opaque);
        add(Mesh::Portion::Translucent, Blend::Alpha);
    }
}

std::uint32_t DrawList::IndexOf(const Look& look) {
    // Whatever submits many items, such as particles, mostly gives them all one look.
    if (!items.empty() && looks[items.back().look] == look) {
        return items.back().look;
    }
    if (looks.size() * 2 >= lookSlots.size()) {
        // Kept under half full, so that a look is found within a few slots.
        lookSlots.assign(std::max<std::size_t>(64, lookSlots.size() * 2), NoLook);
        for (std::uint32_t known = 0; known < looks.size(); ++known) {
            EmptySlotOf(looks[known]) = known;
        }
    }
    const std::size_t mask = lookSlots.size() - 1;
    for (std::size_t slot = SlotOf(LookHash{}(look), lookSlots.size());; slot = (slot + 1) & mask) {
        const std::uint32_t known = lookSlots[slot];
        if (known == NoLook) {
            lookSlots[slot] = static_cast<std::uint32_t>(looks.size());
            looks.push_back(look);
            return lookSlots[slot];
        }
        if (looks[known] == look) {
            return known;
        }
    }
}

std::uint32_t& DrawList::EmptySlotOf(const Look& look) {
    const std::size_t mask = lookSlots.size() - 1;
    std::size_t slot = SlotOf(LookHash{}(look), lookSlots.size());
    while (lookSlots[slot] != NoLook) {
        slot = (slot + 1) & mask;
    }
    return lookSlots[slot];
}

float DrawList::UnseenError(const Mesh& mesh, const Mat4& matrix, float nearSide) const {
    // Half a pixel: a stand-in's edge then falls within the same pixels, or their neighbours, as the full mesh's.
    constexpr float UnseenPixels = 0.5f;
    // A flat mesh, such as a particle, is only as large as its stretch within its plane.
    const Vec3 extents = mesh.LocalBounds().Extents();
    float largestScale = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (extents[axis] > 0) {
            largestScale = std::max(largestScale, glm::length(Vec3(matrix[axis])));
        }
    }
    if (nearSide <= 0 || largestScale <= 0) {
        return 0;
    }
    return UnseenPixels * nearSide / (pixelsPerUnit * largestScale);
}

bool DrawList::IsInView(const CenteredBox& box) const {
    // Every side is worked out, with no test between them, so that the compiler can take them four at a time. How far
    // the middle lies on the inner side is summed as `glm::dot` sums it with the middle's w taken as 1, and the reach
    // as `glm::dot` sums it.
    const Vec3 center = box.center;
    const Vec3 extents = box.extents;
    bool isOutside = false;
    for (std::size_t side = 0; side < Sides::Count; ++side) {
        const float distance =
            (sides.x[side] * center.x + sides.y[side] * center.y) + (sides.z[side] * center.z + sides.w[side]);
        const float reach =
            (sides.reachX[side] * extents.x + sides.reachY[side] * extents.y) + sides.reachZ[side] * extents.z;
        isOutside |= distance + reach < 0;
    }
    return !isOutside;
}

bool DrawList::MayShow(const Bounds& bounds) const {
    CenteredBox box = bounds.Centered();
    if (!std::isfinite(box.center.x + box.center.y + box.center.z + box.extents.x + box.extents.y + box.extents.z)) {
        return true;
    }
    // Each item's box is placed and tested with roundings of its own, so a group is only left out by a clear margin:
    // a thousandth of the largest coordinate in play, where the roundings are some millionths of it.
    const float largest =
        std::max({LargestMagnitude(box.center), LargestMagnitude(box.extents), LargestMagnitude(eye), 1.0f});
    box.extents += largest / 1000;
    return IsInView(box);
}

bool DrawList::IsHidden(const CenteredBox& box) const {
    const Vec4 center(box.center, 1);
    return std::ranges::any_of(hiddenVolumes, [&](const Volume& volume) {
        for (std::size_t side = 0; side < volume.planes.size(); ++side) {
            if (!(glm::dot(volume.planes[side], center) - glm::dot(volume.reach[side], box.extents) > 0)) {
                return false;
            }
        }
        return true;
    });
}

void DrawList::FormBatches() {
    // By look and then by order. The few looks are ranked first, so that the many items sort by a single number.
    lookOrder.resize(looks.size());
    std::iota(lookOrder.begin(), lookOrder.end(), 0u);
    std::ranges::sort(lookOrder, {}, [this](std::uint32_t look) -> const Look& { return looks[look]; });
    lookRanks.resize(looks.size());
    for (std::uint32_t rank = 0; rank < lookOrder.size(); ++rank) {
        lookRanks[lookOrder[rank]] = rank;
    }
    sortKeys.clear();
    for (std::uint32_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        sortKeys.push_back({std::uint64_t{lookRanks[item.look]} << 32 | SortableBits(item.order), index});
    }
    std::ranges::sort(sortKeys, {}, &SortKey::key);

    instances.clear();
    FormBatches(batches, [](const Item& item) { return !item.isHidden && !item.isKept; });
    keptBatches.clear();
    if (stillPlan == StillWorld::Plan::Rebuild) {
        FormBatches(keptBatches, [](const Item& item) { return item.isKept; });
    }
}

template <typename Passes>
void DrawList::FormBatches(std::vector<Batch>& formed, Passes passes) {
    formed.clear();
    // Items left out still give their batches their places, so that the others are drawn in the same order as without.
    std::uint32_t batchLook = 0;
    for (const SortKey& sorted : sortKeys) {
        const Item& item = items[sorted.item];
        if (formed.empty() || batchLook != item.look) {
            batchLook = item.look;
            formed.push_back({looks[item.look], static_cast<int>(instances.size()), 0, item.order});
        }
        if (passes(item)) {
            ++formed.back().instanceCount;
            instances.push_back(item.instance);
        }
    }
    std::erase_if(formed, [](const Batch& batch) { return batch.instanceCount == 0; });
    std::ranges::sort(formed, {}, [](const Batch& batch) {
        return std::tuple(batch.look.blend != Blend::Opaque, batch.order, batch.firstInstance);
    });
}

} // namespace Engine
