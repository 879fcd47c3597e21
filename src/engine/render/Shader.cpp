/*
 * Compiles and links a pair of shader sources at the first Use(), and sets uniforms by name. The
 * Set() overloads act on the program that GL has in use, so Use() has to come before them.
 * Locate() remembers each name's location until the next link.
 */
#include "engine/render/Shader.h"

#include "engine/core/Errors.h"

#include <GLES3/gl3.h>

namespace Engine {

Shader::Shader(std::string newVertexSource, std::string newFragmentSource)
    : vertexSource(std::move(newVertexSource)), fragmentSource(std::move(newFragmentSource)) {}

void Shader::Use() const {
    if (!program) {
        Link();
    }
    glUseProgram(program.Id());
}

void Shader::Set(std::string_view name, int value) const {
    glUniform1i(Locate(name), value);
}

void Shader::Set(std::string_view name, float value) const {
    glUniform1f(Locate(name), value);
}

void Shader::Set(std::string_view name, Vec2 value) const {
    glUniform2fv(Locate(name), 1, &value.x);
}

void Shader::Set(std::string_view name, Vec3 value) const {
    glUniform3fv(Locate(name), 1, &value.x);
}

void Shader::Set(std::string_view name, Vec4 value) const {
    glUniform4fv(Locate(name), 1, &value.x);
}

void Shader::Set(std::string_view name, std::span<const Vec4> values) const {
    glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Shader::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Link() const {
    GlHandle linked(GlHandle::Kind::Program);
    std::string complaints;
    std::array<char, 1024> log{};
    for (const auto& [stage, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, vertexSource.c_str()},
                                        {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
        // The version has to come first, so the sources must not bring their own. The line
        // directive makes the log count from the source's first line.
        const std::array texts{"#version 300 es\nprecision highp float;\n#line 1\n", source};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, texts.size(), texts.data(), nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(linked.Id(), shader);
        // GL only marks an attached shader for deletion, so it lasts as long as the program needs
        // it.
        glDeleteShader(shader);
    }
    glLinkProgram(linked.Id());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(linked.Id(), GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile also fails the link, so this one check covers both, and the
    // message carries the logs of each.
    if (!isLinked) {
        glGetProgramInfoLog(linked.Id(), log.size(), nullptr, log.data());
        throw InvalidOperation("A shader is broken: " + complaints + log.data());
    }
    // Replaced only after success. The old locations belong to the old program, so they go with
    // it.
    program = std::move(linked);
    locations.clear();
}

int Shader::Locate(std::string_view name) const {
    for (const auto& [known, location] : locations) {
        if (known == name) {
            return location;
        }
    }
    // GL needs a terminating zero, which a view need not have. An unknown name is remembered too,
    // as -1, which GL ignores when setting.
    const std::string terminated(name);
    return locations.emplace_back(terminated, glGetUniformLocation(program.Id(), terminated.c_str())).second;
}

} // namespace Engine
