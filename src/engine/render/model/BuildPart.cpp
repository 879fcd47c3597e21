/*
 * Builds the triangles of a model part and of what lies beneath it. BuildPart settles the colours
 * that hold inside the part, tints its own shape, appends its model and inner parts by calling
 * itself, decorates the result and stamps it once per copy. As decoration comes after the
 * gathering and before the copying, a part's patches, fade, jitter and shade also act on its
 * children, and its copies are alike. Chance comes from hashing whole numbers with a seed, so no
 * random state is carried between calls.
 */
#include "engine/render/Texture.h"
#include "engine/render/model/ModelPart.h"
#include "engine/render/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// A number from -1 to 1 that depends only on a cell and a seed, so a model is the same on every machine.
float Hash(glm::ivec3 cell, int seed) {
    // The arithmetic is unsigned so that overflow wraps, and a negative coordinate converts in a
    // defined way.
    std::uint32_t hash = 0x9e3779b9u;
    for (const int word : {cell.x, cell.y, cell.z, seed}) {
        hash = (hash ^ static_cast<std::uint32_t>(word)) * 0x85ebca6bu;
        hash = (hash ^ hash >> 13) * 0xc2b2ae35u;
        hash ^= hash >> 16;
    }
    // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so
    // the result reaches -1 but not 1; a hash of 0x80000000 gives 0.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

// Each seed takes three seeds of Hash for itself: 1 uses 3 to 5, and 2 uses 6 to 8.
Vec3 HashVector(glm::ivec3 cell, int seed) {
    return {Hash(cell, seed * 3), Hash(cell, seed * 3 + 1), Hash(cell, seed * 3 + 2)};
}

/// Corners that coincide share a cell, and so move together.
glm::ivec3 CellOf(Vec3 point) {
    // The offset moves the cell borders off round coordinates. A corner at 0 and one at -0.000001
    // both land in cell 0, where a bare floor would part them.
    return glm::floor(point * 97.0f + 0.37f);
}

// Blends the hashes of the eight whole-numbered corners around the point. The weights add up to 1,
// so the result keeps to Hash's range.
float SmoothNoise(Vec3 point, int seed) {
    const glm::ivec3 cell = glm::floor(point);
    // Smoothstep levels the weights out at the cell borders, so that no crease shows there.
    const Vec3 toward = glm::smoothstep(0.0f, 1.0f, point - Vec3(cell));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 is binary 101 and gives the step (1, 0, 1).
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.0f - toward, toward, Vec3(step));
        sum += Hash(cell + step, seed) * weight.x * weight.y * weight.z;
    }
    return sum;
}

Vec3 Centroid(const Triangles& triangles, std::size_t first) {
    return (triangles[first].position + triangles[first + 1].position + triangles[first + 2].position) / 3.0f;
}

// A broad noise plus a weaker, finer one. A larger patch size stretches both, which makes for
// fewer and wider patches.
float HeightAt(Vec3 point, const PartPatch& patch) {
    const Vec3 place = point / patch.size + 7.3f;
    return SmoothNoise(place * 1.5f, patch.seed) + 0.4f * SmoothNoise(place * 3.7f, patch.seed + 1);
}

/// The height above which the patch's share of the surface lies.
float ShoreHeight(const Triangles& triangles, const PartPatch& patch) {
    // Walks the triangles from the highest down until their areas use up the share. With four
    // equal triangles and a cover of 0.5, the second highest brings the rest to zero, and its
    // height is the shore.
    std::vector<std::pair<float, float>> heightsAndAreas;
    float dryArea = 0;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Vec3 corner = triangles[first].position;
        // This is twice the area, which does no harm because the total is summed from the same
        // doubled values.
        const float area =
            glm::length(glm::cross(triangles[first + 1].position - corner, triangles[first + 2].position - corner));
        heightsAndAreas.emplace_back(HeightAt(Centroid(triangles, first), patch), area);
        dryArea += area * patch.cover;
    }
    std::ranges::sort(heightsAndAreas, std::greater());
    for (const auto& [height, area] : heightsAndAreas) {
        if ((dryArea -= area) <= 0) {
            return height;
        }
    }
    // Reached when there are no triangles, or when the share exceeds their area, if only by
    // rounding. The whole surface then counts as within the patch.
    return std::numeric_limits<float>::lowest();
}

/// Cuts the triangles along the patch's shore, and colours and raises what lies within it.
Triangles WithPatch(const Triangles& triangles, const PartPatch& patch, Color color) {
    // One shore is found for the whole surface before any cutting, so that triangles sharing an
    // edge are cut at the same height.
    const float shore = ShoreHeight(triangles, patch);
    Triangles result;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        std::vector<Vertex> outside;
        std::vector<Vertex> inside;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            Vertex from = triangles[first + corner];
            const Vertex& to = triangles[first + (corner + 1) % 3];
            const float fromHeight = HeightAt(from.position, patch) - shore;
            const float toHeight = HeightAt(to.position, patch) - shore;
            // Copied before the raise below, so the cut stays on the original surface and the
            // patch slopes up from it.
            Vertex crossing = from;
            // The raise points away from the origin, and a corner at the origin has no such
            // direction to normalize.
            if (fromHeight >= 0 && from.position != Vec3(0)) {
                from.position += glm::normalize(from.position) * patch.raise;
            }
            (fromHeight >= 0 ? inside : outside).push_back(from);
            // Exactly one end is within the patch here, so the divisor can't be zero. Heights of
            // 0.3 and -0.1 cut the edge 0.75 of the way along. Both outlines get the crossing,
            // which leaves no gap between them.
            if ((fromHeight >= 0) != (toHeight >= 0)) {
                crossing.position = Lerp(crossing.position, to.position, fromHeight / (fromHeight - toHeight));
                inside.push_back(crossing);
                outside.push_back(crossing);
            }
        }
        for (Vertex& vertex : inside) {
            vertex.color = color.ToVec4();
        }
        // A triangle wholly on one side leaves the other list empty, and AddFace makes nothing of
        // that.
        Shapes::AddFace(result, outside);
        Shapes::AddFace(result, inside);
    }
    return result;
}

// Patches come first because they replace the triangle list; each later patch works on the surface
// that the earlier ones cut and raised.
void Decorate(Triangles& triangles, const ModelPart& part, const NamedColors& colors) {
    for (const PartPatch& patch : part.patches) {
        triangles = WithPatch(triangles, patch, patch.color.In(colors));
    }
    float brightness = part.shade;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        // Drawn at the first corner and kept for the other two, so a triangle is evenly shaded.
        // The centroid is read before jitter moves any of its corners.
        if (part.vary != 0 && index % 3 == 0) {
            brightness = part.shade * (1 + part.vary * Hash(CellOf(Centroid(triangles, index)), part.seed));
        }
        Vertex& vertex = triangles[index];
        if (part.fade) {
            const float way = InverseLerp(part.fade->range.x, part.fade->range.y, vertex.position[part.fade->axis]);
            // Without a goal colour the vertex keeps its own and only its alpha goes to zero.
            const Vec4 goal = part.fade->to ? part.fade->to->In(colors).ToVec4() : Vec4(Vec3(vertex.color), 0);
            vertex.color = glm::mix(vertex.color, goal, way);
        }
        if (part.jitter != 0) {
            vertex.position += HashVector(CellOf(vertex.position), part.seed) * part.jitter;
        }
        if (part.swatch) {
            // Aims at the middle of the swatch, away from its neighbours: swatch 2 lies at 2.5 /
            // SwatchCount.
            vertex.uv = {(static_cast<float>(*part.swatch) + 0.5f) / Texture::SwatchCount, 0.5f};
        }
        vertex.color *= Vec4(Vec3(brightness), 1);
        vertex.glow = std::max(vertex.glow, part.glow);
        vertex.textured = part.isTextured || part.swatch ? 1 : vertex.textured;
    }
}

Mat4 Move(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turn(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

Mat4 Grow(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

// Draws spots until there are enough copies. The limit on tries ends the loop when the avoided
// rectangle covers most of the area, and fewer copies than asked for come back.
std::vector<Mat4> ScatteredPlaces(const PartScatter& scatter, Vec3 center) {
    constexpr int TriesPerCopy = 20;
    std::vector<Mat4> places;
    for (int draw = 0; std::ssize(places) < scatter.count && draw < scatter.count * TriesPerCopy; ++draw) {
        const Vec3 spot = HashVector({draw, 0, 0}, scatter.seed);
        const Vec3 chance = HashVector({draw, 1, 0}, scatter.seed);
        const Vec3 point = center + spot * scatter.area * 0.5f;
        // Only x and z are tested, after the centre is added, so the rectangle is in the same
        // space as the part's own place.
        if (const auto& avoid = scatter.avoid;
            avoid && Rect{{avoid->x, avoid->y}, {avoid->z, avoid->w}}.Contains({point.x, point.z})) {
            continue;
        }
        Mat4 place = Move(point);
        if (scatter.sphere) {
            // A loosened spiral covers a globe evenly, where chance alone would leave a side bare.
            constexpr float GoldenAngle = 137.5f;
            // Counts placed copies, not draws, so that a skipped draw leaves no hole in the
            // spiral.
            const auto number = static_cast<float>(places.size());
            // Steps evenly down the globe without touching the poles: four copies stand at 0.75,
            // 0.25, -0.25 and -0.75 of the radius.
            const float height = 1 - (2 * number + 1) / static_cast<float>(scatter.count);
            place *= Turn({glm::degrees(std::acos(height)), number * GoldenAngle + spot.x * 25, 0}) *
                     Move({0, *scatter.sphere, 0});
        }
        const float size = Lerp(scatter.scale.x, scatter.scale.y, chance.x / 2 + 0.5f);
        places.push_back(place * Turn({0, chance.y * scatter.spin / 2, 0}) * Grow(Vec3(size)));
    }
    return places;
}

// Scatter, repeat and mirror multiply: 5 scattered spots, repeated 3 times and mirrored in x, make
// 30 places.
std::vector<Mat4> PlacesOfCopies(const ModelPart& part) {
    const Mat4 stance = Turn(part.rotation) * Grow(part.scale);
    std::vector<Mat4> places;
    for (const Mat4& spot : part.scatter ? ScatteredPlaces(*part.scatter, part.at) : std::vector{Move(part.at)}) {
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            const auto times = static_cast<float>(copy);
            // Read from the right: the copy is scaled and turned, put on its spot, swung about the
            // parent's origin and then stepped. Copy 0 has no step or swing.
            places.push_back(Move(part.repeat.step * times) * Turn(part.repeat.turn * times) * spot * stance);
        }
    }
    for (const char axis : part.mirror) {
        const Mat4 flip = Grow({axis == 'x' ? -1 : 1, axis == 'y' ? -1 : 1, axis == 'z' ? -1 : 1});
        // The count is taken before the list grows, so each axis doubles what was there; "xz"
        // gives four times the places.
        for (std::size_t index = 0, count = places.size(); index < count; ++index) {
            places.push_back(flip * places[index]);
        }
    }
    return places;
}

/// The colours that hold inside a part. One may name another, from outside or among the part's own plain ones.
NamedColors ColorsInside(const ModelPart& part, const NamedColors& outside) {
    // Plain colours go in first, so that the second pass can find them by name. Without a model, a
    // name already held outside keeps its outer colour.
    NamedColors inside = outside;
    for (const bool wantsPlain : {true, false}) {
        for (const auto& [name, color] : part.colors) {
            if (color.name.empty() == wantsPlain && (part.model || !outside.contains(name))) {
                // Outside is asked first, so a model's colour may be given the outer colour of the
                // same name without referring to itself.
                inside[name] = color.In(outside.contains(color.name) ? outside : inside);
            }
        }
    }
    return inside;
}

} // namespace

Triangles BuildPart(const ModelPart& part, const NamedColors& colors, Color inheritedColor) {
    const NamedColors inside = ColorsInside(part, colors);
    const Color color = part.color ? part.color->In(inside) : inheritedColor;

    Triangles triangles = part.shape;
    for (Vertex& vertex : triangles) {
        // Multiplied rather than replaced, so that a shape's own tints and alpha, such as a
        // shadow's, live on.
        vertex.color *= color.ToVec4();
    }
    const auto include = [&](const ModelPart& inner) {
        // The inner part comes back with its copies already placed in this part's space, and
        // inherits this part's colour if it names none.
        const Triangles built = BuildPart(inner, inside, color);
        triangles.insert(triangles.end(), built.begin(), built.end());
    };
    if (part.model) {
        include(part.model->Root());
    }
    std::ranges::for_each(part.parts, include);
    Decorate(triangles, part, inside);

    Triangles copies;
    for (const Mat4& place : PlacesOfCopies(part)) {
        AppendTransformed(copies, triangles, place);
    }
    return copies;
}

} // namespace Engine
