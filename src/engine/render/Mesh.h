#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/gpu/GlHandle.h"
#include "engine/render/gpu/Serial.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec4 color{1};
    Vec2 uv{0};
    /// How much of the material's texture shows, and how much of the light is ignored; each from 0 to 1.
    float textured = 0;
    float glow = 0;
};

/// Three vertices to a triangle, clockwise when seen from outside.
using Triangles = std::vector<Vertex>;

/// Appends transformed triangles, which still face outwards when the transformation mirrors them.
void AppendTransformed(Triangles& destination, const Triangles& source, const Mat4& matrix);

/// Flat-shaded triangles, uploaded when first drawn. Those with a see-through corner are drawn apart from the rest.
class Mesh {
public:
    enum class Portion { Solid, Translucent, Whole };

    Mesh(std::string newName, Triangles newVertices);

    const std::string& Name() const { return name; }
    /// Unlike its address, never the same for two meshes of one run.
    std::uint64_t Serial() const { return serial; }
    const Triangles& Vertices() const { return vertices; }
    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount(Portion portion = Portion::Whole) const;

    /// A cheaper mesh of the same thing, whose surface strays at most `error` from this one's, in this mesh's units.
    /// Those added later must stray further.
    void AddStandIn(std::shared_ptr<const Mesh> standIn, float error);
    bool HasStandIns() const { return !standIns.empty(); }
    /// The cheapest of itself and its stand-ins that strays at most so far.
    const Mesh& Within(float error) const;

    /// Binds the vertex array, to which the caller adds its instances' attributes before it draws.
    void Bind() const;
    void DrawInstances(Portion portion, int count) const;

private:
    void Upload() const;

    std::string name;
    std::uint64_t serial;
    /// The solid triangles come first.
    Triangles vertices;
    int solidTriangles = 0;
    Bounds bounds;
    std::vector<std::pair<float, std::shared_ptr<const Mesh>>> standIns;

    mutable GlHandle vertexArray;
    mutable GlHandle vertexBuffer;
    mutable GlHandle indexBuffer;
};

} // namespace Engine
