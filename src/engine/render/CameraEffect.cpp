/*
 * Builds full-image shader programs from text and draws one image into another with them. OnLoad
 * compiles a program for each described pass, and must have run before Blit uses one. A material
 * keeps its property values between blits and applies them to whichever pass is drawn.
 */
#include "engine/render/CameraEffect.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

#include <GLES3/gl3.h>

namespace Engine {

ENGINE_REGISTER(EffectShader);

namespace {

// One triangle that covers the image.
constexpr const char* VertexSource = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentPreamble = R"(
in vec2 uv;
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
out vec4 color;
)";

} // namespace

void EffectShader::Pass::Describe(Fields& fields) {
    fields("code", code);
    fields.Optional("additive", isAdditive);
}

void EffectShader::Describe(Fields& fields) {
    fields.Optional("common", common);
    fields("passes", passes);
}

void EffectShader::OnLoad() {
    for (Pass& pass : passes) {
        // The common text stands outside main, so it can declare functions and uniforms for the
        // pass code.
        pass.shader = std::make_unique<Shader>(
            VertexSource, fmt::format("{}{}\nvoid main() {{\n{}\n}}", FragmentPreamble, common, pass.code));
    }
}

void EffectMaterial::Blit(const RenderTarget& source, const RenderTarget& destination, int pass) const {
    const EffectShader::Pass& chosen = shader->PassAt(pass);
    const Shader& program = *chosen.shader;
    destination.BindForDrawing();
    program.Use();
    // Unit 0 is kept for the source: _MainTex is not set here, and GL starts sampler uniforms at
    // 0. Other images count up from 1.
    int unit = 0;
    for (const auto& [name, value] : properties) {
        if (const auto* image = std::get_if<const RenderTarget*>(&value)) {
            // One left from an earlier frame may be gone, but then this pass does not read it.
            if (program.Has(name)) {
                (*image)->BindAsTexture(++unit);
                program.Set(name, unit);
            }
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            program.Set(name, *vector);
        } else {
            program.Set(name, std::get<float>(value));
        }
    }
    source.BindAsTexture(0);
    program.Set("_TexelSize", 1.0f / Vec2(source.Size()));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    // An additive pass adds its colour unweighted by alpha; others overwrite. None of this state
    // is restored afterwards.
    chosen.isAdditive ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(0);
    // No vertex buffer is needed: the indices 0, 1 and 2 yield the corners (-1, -1), (3, -1) and
    // (-1, 3).
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Renderer::CountDrawCall(1);
}

} // namespace Engine
