#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/GlHandle.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// A GLSL ES 3.00 program, compiled when it is first used. The sources leave out the version and the precision.
class Shader {
public:
    Shader(std::string newVertexSource, std::string newFragmentSource);

    /// Throws InvalidOperation, with the compiler's words, when a source is broken.
    void Use() const;

    bool Has(std::string_view name) const { return Locate(name) >= 0; }
    /// These apply to the shader in use, and ignore a name that it does not have.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, const Mat4& value) const;

private:
    void Link() const;
    int Locate(std::string_view name) const;

    std::string vertexSource;
    std::string fragmentSource;
    mutable GlHandle program;
    mutable std::vector<std::pair<std::string, int>> locations;
};

} // namespace Engine
