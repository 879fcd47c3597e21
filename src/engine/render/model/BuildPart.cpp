#include "engine/render/Texture.h"
#include "engine/render/model/ModelPart.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// A number from -1 to 1 that depends only on a cell and a seed, so a model is the same on every machine.
float Hash(glm::ivec3 cell, int seed) {
    std::uint32_t hash = 0x9e3779b9u;
    for (const int word : {cell.x, cell.y, cell.z, seed}) {
        hash = (hash ^ static_cast<std::uint32_t>(word)) * 0x85ebca6bu;
        hash = (hash ^ hash >> 13) * 0xc2b2ae35u;
        hash ^= hash >> 16;
    }
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

Vec3 HashVector(glm::ivec3 cell, int seed) {
    return {Hash(cell, seed * 3), Hash(cell, seed * 3 + 1), Hash(cell, seed * 3 + 2)};
}

/// Corners that coincide share a cell, and so move together.
glm::ivec3 CellOf(Vec3 point) {
    return glm::floor(point * 97.0f + 0.37f);
}

float SmoothNoise(Vec3 point, int seed) {
    const glm::ivec3 cell = glm::floor(point);
    const Vec3 toward = glm::smoothstep(0.0f, 1.0f, point - Vec3(cell));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.0f - toward, toward, Vec3(step));
        sum += Hash(cell + step, seed) * weight.x * weight.y * weight.z;
    }
    return sum;
}

Vec3 Centroid(const Triangles& triangles, std::size_t first) {
    return (triangles[first].position + triangles[first + 1].position + triangles[first + 2].position) / 3.0f;
}

void AddPatch(Triangles& triangles, const PartPatch& patch, Color color) {
    const auto height = [&patch](Vec3 point) {
        const Vec3 place = point / patch.size + 7.3f;
        return SmoothNoise(place * 1.5f, patch.seed) + 0.4f * SmoothNoise(place * 3.7f, patch.seed + 1);
    };
    std::vector<float> heights;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        heights.push_back(height(Centroid(triangles, first)));
    }
    if (heights.empty()) {
        return;
    }
    std::vector<float> ranked = heights;
    const auto shore = ranked.begin() + ToInt(Clamp01(1 - patch.cover) * static_cast<float>(ranked.size() - 1));
    std::ranges::nth_element(ranked, shore);

    for (std::size_t index = 0; index < triangles.size(); ++index) {
        Vertex& vertex = triangles[index];
        if (heights[index / 3] >= *shore) {
            vertex.color = color.ToVec4();
        }
        if (patch.raise != 0 && vertex.position != Vec3(0) && height(vertex.position) >= *shore) {
            vertex.position += glm::normalize(vertex.position) * patch.raise;
        }
    }
}

void Decorate(Triangles& triangles, const ModelPart& part, const NamedColors& colors) {
    for (const PartPatch& patch : part.patches) {
        AddPatch(triangles, patch, patch.color.In(colors));
    }
    float brightness = part.shade;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        if (part.vary != 0 && index % 3 == 0) {
            brightness = part.shade * (1 + part.vary * Hash(CellOf(Centroid(triangles, index)), part.seed));
        }
        Vertex& vertex = triangles[index];
        if (part.fade) {
            const float way = InverseLerp(part.fade->range.x, part.fade->range.y, vertex.position[part.fade->axis]);
            const Vec4 goal = part.fade->to ? part.fade->to->In(colors).ToVec4() : Vec4(Vec3(vertex.color), 0);
            vertex.color = glm::mix(vertex.color, goal, way);
        }
        if (part.jitter != 0) {
            vertex.position += HashVector(CellOf(vertex.position), part.seed) * part.jitter;
        }
        if (part.swatch) {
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

std::vector<Mat4> ScatteredPlaces(const PartScatter& scatter, Vec3 center) {
    constexpr int TriesPerCopy = 20;
    std::vector<Mat4> places;
    for (int draw = 0; std::ssize(places) < scatter.count && draw < scatter.count * TriesPerCopy; ++draw) {
        const Vec3 spot = HashVector({draw, 0, 0}, scatter.seed);
        const Vec3 chance = HashVector({draw, 1, 0}, scatter.seed);
        const Vec3 point = center + spot * scatter.area * 0.5f;
        if (const auto& avoid = scatter.avoid;
            avoid && Rect{{avoid->x, avoid->y}, {avoid->z, avoid->w}}.Contains({point.x, point.z})) {
            continue;
        }
        Mat4 place = Move(point);
        if (scatter.sphere) {
            place *= Turn({glm::degrees(std::acos(spot.y)), spot.x * 180, 0}) * Move({0, *scatter.sphere, 0});
        }
        const float size = Lerp(scatter.scale.x, scatter.scale.y, chance.x / 2 + 0.5f);
        places.push_back(place * Turn({0, chance.y * scatter.spin / 2, 0}) * Grow(Vec3(size)));
    }
    return places;
}

std::vector<Mat4> PlacesOfCopies(const ModelPart& part) {
    const Mat4 stance = Turn(part.rotation) * Grow(part.scale);
    std::vector<Mat4> places;
    for (const Mat4& spot : part.scatter ? ScatteredPlaces(*part.scatter, part.at) : std::vector{Move(part.at)}) {
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            const auto times = static_cast<float>(copy);
            places.push_back(Move(part.repeat.step * times) * Turn(part.repeat.turn * times) * spot * stance);
        }
    }
    for (const char axis : part.mirror) {
        const Mat4 flip = Grow({axis == 'x' ? -1 : 1, axis == 'y' ? -1 : 1, axis == 'z' ? -1 : 1});
        for (std::size_t index = 0, count = places.size(); index < count; ++index) {
            places.push_back(flip * places[index]);
        }
    }
    return places;
}

/// The colours that hold inside a part. One may name another, from outside or among the part's own plain ones.
NamedColors ColorsInside(const ModelPart& part, const NamedColors& outside) {
    NamedColors inside = outside;
    for (const bool wantsPlain : {true, false}) {
        for (const auto& [name, color] : part.colors) {
            if (color.name.empty() == wantsPlain && (part.model || !outside.contains(name))) {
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
        vertex.color *= color.ToVec4();
    }
    const auto include = [&](const ModelPart& inner) {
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
