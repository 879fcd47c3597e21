/*
 * Filters the bright parts of the picture into a half-size texture, passes them down a chain of
 * ever smaller textures and back up, and combines the result with the source in a last pass. The
 * material is made at the first picture and kept, while its settings are written anew for every
 * picture, so changed fields take effect at once.
 */
#include "engine/render/CameraEffect.h"
#include "engine/scene/Component.h"

namespace {

/// Makes the bright parts of its camera's picture glow: they are shrunk step by step, grown again and added on top.
class BloomEffect final : public Engine::Component, public Engine::CameraEffect {
    // The values are handed to Blit as pass numbers, so their order has to match the passes of the
    // shader.
    enum Pass { BoxDownPrefilterPass, BoxDownPass, BoxUpPass, ApplyBloomPass, DebugBloomPass };
    static constexpr int MaxIterations = 16;

    void Describe(Engine::Fields& fields) override {
        fields("bloomShader", bloomShader);
        fields.Optional("intensity", intensity);
        fields.Optional("iterations", iterations);
        fields.Optional("threshold", threshold);
        fields.Optional("softThreshold", softThreshold);
        fields.Optional("debug", debug);
    }

    static float GammaToLinear(float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    }

    void OnRenderImage(const Engine::RenderTarget& source, const Engine::RenderTarget& destination) override {
        if (!bloom) {
            bloom.emplace(*bloomShader);
        }
        const float knee = threshold * softThreshold;
        // Threshold 1 and softThreshold 0.5 give a knee of 0.5 and the vector (1, 0.5, 1, about
        // 0.5). The tiny addend keeps the division finite when the knee is 0.
        bloom->SetVector("_Filter", {threshold, threshold - knee, 2 * knee, 0.25f / (knee + 0.00001f)});
        bloom->SetFloat("_Intensity", GammaToLinear(intensity));
        bloom->SetImage("_SourceTex", source);

        std::array<Engine::RenderTarget::Temporary, MaxIterations> textures;
        Engine::Vec2i size = glm::max(source.Size() / 2, 1);
        textures[0] = Engine::RenderTarget::Borrow(size);
        bloom->Blit(source, *textures[0], BoxDownPrefilterPass);

        std::size_t last = 0;
        // A 1920x1080 source with 4 iterations gives 960x540, 480x270, 240x135 and 120x67. The
        // first texture exists even for 0 iterations, and the cap keeps the index inside the
        // array.
        for (size /= 2; std::cmp_less(last + 1, std::min(iterations, MaxIterations)) && size.x >= 2 && size.y >= 2;
             size /= 2) {
            textures[++last] = Engine::RenderTarget::Borrow(size);
            bloom->Blit(*textures[last - 1], *textures[last], BoxDownPass);
        }
        for (; last > 0; --last) {
            bloom->Blit(*textures[last], *textures[last - 1], BoxUpPass);
        }
        bloom->Blit(*textures[0], destination, debug ? DebugBloomPass : ApplyBloomPass);
    }

    const Engine::EffectShader* bloomShader = nullptr;
    float intensity = 1;
    int iterations = 4;
    float threshold = 1;
    float softThreshold = 0.5f;
    /// Shows the glow alone.
    bool debug = false;

    std::optional<Engine::EffectMaterial> bloom;
};

} // namespace

ENGINE_REGISTER(BloomEffect);
