#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace Engine {

/// For a component beside a camera: reworks the camera's picture while it is enabled.
class CameraEffect {
public:
    virtual void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) = 0;

protected:
    ~CameraEffect() = default;
};

/// Numbered fragment programs that each draw one image into another. Each sees `uv`, the source as `_MainTex`, the
/// size of its pixels as `_TexelSize` and the `common` text, and its `code` is the body that sets `color`.
class EffectShader final : public Asset {
public:
    struct Pass {
        void Describe(Fields& fields);

        std::string code;
        bool isAdditive = false;
        std::unique_ptr<Shader> shader;
    };

    void Describe(Fields& fields) override;
    const Pass& PassAt(int index) const { return passes.at(static_cast<std::size_t>(index)); }

private:
    void OnLoad() override;

    std::string common;
    std::vector<Pass> passes;
};

/// An effect shader with values for its properties.
class EffectMaterial {
public:
    explicit EffectMaterial(const EffectShader& newShader) : shader(&newShader) {}

    void SetFloat(const std::string& name, float value) { properties[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { properties[name] = value; }
    /// The image must outlive the passes that read it.
    void SetImage(const std::string& name, const RenderTarget& image) { properties[name] = &image; }

    void Blit(const RenderTarget& source, const RenderTarget& destination, int pass) const;

private:
    const EffectShader* shader;
    std::map<std::string, std::variant<float, Vec4, const RenderTarget*>> properties;
};

} // namespace Engine
