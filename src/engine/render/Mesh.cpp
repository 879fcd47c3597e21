/*
 * Turns loose triangles into a mesh that is sorted once and sent to the graphics card on first
 * use. The constructor puts solid triangles before translucent ones, and Upload keeps that order
 * in its indices, so DrawInstances can draw either portion as one run. Bind must come before
 * DrawInstances, because it makes the vertex array current.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct GpuVertex {
    bool operator==(const GpuVertex&) const = default;

    Vec3 position;
    Vec4 normalAndGlow;
    Vec4 color;
    Vec3 uvAndWeight;
};

bool IsSolid(std::span<const Vertex> corners) {
    return std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a > 0.999f; });
}

/// Rounded, so that the two halves of a quad agree and can share their corners.
Vec3 FaceNormal(std::span<const Vertex> corners) {
    const Vec3 across =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = glm::length(across);
    // A triangle without area has no direction, and dividing by its zero length would give values
    // that are not numbers, so it faces up instead.
    return length > 0 ? glm::round(across / length * 256.0f) / 256.0f : Vec3(0, 1, 0);
}

void DeclareAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

template <class T>
GlHandle MakeBuffer(GLenum target, const std::vector<T>& items) {
    GlHandle buffer(GlHandle::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

} // namespace

void AppendTransformed(Triangles& destination, const Triangles& source, const Mat4& matrix) {
    const std::size_t start = destination.size();
    for (Vertex vertex : source) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        destination.push_back(vertex);
    }
    // A negative determinant means that the matrix mirrors, which reverses the winding. Swapping
    // two corners turns each new triangle back; those before start are left alone.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (std::size_t first = start; first < destination.size(); first += 3) {
            std::swap(destination[first + 1], destination[first + 2]);
        }
    }
}

Mesh::Mesh(std::string newName, Triangles newVertices) : name(std::move(newName)), serial(NextSerial()) {
    Triangles translucent;
    // One or two vertices left over at the end are dropped: seven give two triangles.
    for (std::size_t first = 0; first + 2 < newVertices.size(); first += 3) {
        const std::span corners(&newVertices[first], 3);
        Triangles& portion = IsSolid(corners) ? vertices : translucent;
        portion.insert(portion.end(), corners.begin(), corners.end());
    }
    solidTriangles = static_cast<int>(vertices.size() / 3);
    vertices.insert(vertices.end(), translucent.begin(), translucent.end());

    // Starts from a real vertex, so that the origin is not drawn into the bounds.
    if (!vertices.empty()) {
        bounds = {vertices.front().position, vertices.front().position};
    }
    for (const Vertex& vertex : vertices) {
        bounds.Encapsulate({vertex.position, vertex.position});
    }
}

void Mesh::AddStandIn(std::shared_ptr<const Mesh> standIn, float error) {
    if (!standIns.empty() && error < standIns.back().first) {
        throw InvalidOperation("A mesh's stand-ins must stray further one after the other.");
    }
    standIns.emplace_back(error, std::move(standIn));
}

const Mesh& Mesh::Within(float error) const {
    const Mesh* chosen = this;
    for (const auto& [strays, standIn] : standIns) {
        if (strays > error) {
            break;
        }
        chosen = standIn.get();
    }
    return *chosen;
}

int Mesh::TriangleCount(Portion portion) const {
    const int all = static_cast<int>(vertices.size() / 3);
    return portion == Portion::Whole ? all : portion == Portion::Solid ? solidTriangles : all - solidTriangles;
}

void Mesh::Bind() const {
    if (vertexArray) {
        glBindVertexArray(vertexArray.Id());
    } else {
        // Leaves the new vertex array bound, as the other branch does.
        Upload();
    }
}

void Mesh::DrawInstances(Portion portion, int count) const {
    // There are three indices to each triangle, in the order of the vertices, so 10 solid
    // triangles put the translucent ones 10 * 3 * 4 = 120 bytes in.
    const std::size_t skipped = portion == Portion::Translucent ? static_cast<std::size_t>(solidTriangles) : 0;
    glDrawElementsInstanced(GL_TRIANGLES, TriangleCount(portion) * 3, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(skipped * 3 * sizeof(GLuint)), count);
}

void Mesh::Upload() const {
    // With flat shading, only the triangles of one face have corners in common, and those follow each other.
    constexpr std::ptrdiff_t LookBack = 4;
    std::vector<GpuVertex> unique;
    std::vector<GLuint> indices;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        const std::span corners(&vertices[first], 3);
        const Vec3 normal = FaceNormal(corners);
        for (const Vertex& corner : corners) {
            const GpuVertex vertex{corner.position, {normal, corner.glow}, corner.color, {corner.uv, corner.textured}};
            const auto found = std::find(unique.end() - std::min(LookBack, std::ssize(unique)), unique.end(), vertex);
            // For a new corner, found is the end, and this is the index that it gets when it is
            // pushed below.
            indices.push_back(static_cast<GLuint>(found - unique.begin()));
            if (found == unique.end()) {
                unique.push_back(vertex);
            }
        }
    }

    vertexArray = GlHandle(GlHandle::Kind::VertexArray);
    // Bound before the buffers, because it records the index buffer and the attributes. The vertex
    // buffer must still be bound when the attributes are declared.
    glBindVertexArray(vertexArray.Id());
    vertexBuffer = MakeBuffer(GL_ARRAY_BUFFER, unique);
    indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DeclareAttribute(0, 3, offsetof(GpuVertex, position));
    DeclareAttribute(1, 4, offsetof(GpuVertex, normalAndGlow));
    DeclareAttribute(2, 4, offsetof(GpuVertex, color));
    DeclareAttribute(3, 3, offsetof(GpuVertex, uvAndWeight));
}

} // namespace Engine
