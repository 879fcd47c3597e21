#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

#include <random>

namespace Engine {

enum class EmitterShape { Point, Box, Sphere, Ring };
enum class ParticleLook { Soft, Disc, Square, Star, Ring };
enum class ParticleSpace { World, Local };

/// Emits and moves small pictures or models on game time (see docs/world.md). Its chance is its own, so that effects
/// never change the course of a seeded game.
class ParticleSystem final : public Drawable {
public:
    /// These three include the systems on the objects below. Play() restarts one that has ended or does not loop; on
    /// an inactive object it waits for the activation.
    void Play();
    /// Particles that are out live on.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return isEmitting; }
    /// Emitting, or with particles still out.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    float Duration() const { return duration; }
    /// The longest that a particle lives.
    float Lifetime() const { return lifetime.y; }
    void SetLifetime(float seconds) { lifetime = Vec2(seconds); }
    void SetRate(float perSecond) { rate = perSecond; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int count) { maxParticles = count; }
    Vec3 ShapeScale() const { return shapeScale; }
    void SetShapeScale(Vec3 scale) { shapeScale = scale; }
    /// Multiplies every particle's colour.
    void SetTint(Color newTint) { tint = newTint; }

    void Submit(DrawList& list) override;
    /// The frame loop calls it.
    static void UpdateAll();

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Begin();
    void Advance(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle();
    Vec3 PointInShape();
    Vec3 Heading(Vec3 start);
    float Pick(Vec2 range);
    /// A direction within so many degrees of +z.
    Vec3 PickInCone(float degrees);
    /// Whether any particle could be in view, by one quick pass over them, so that a system wholly out of view costs
    /// little. `toWorld` and `worldScale` are those of `Placement`.
    bool MayBeSeen(const DrawList& list, const Mesh& mesh, const Mat4& toWorld, float worldScale) const;
    /// The particle's world matrix, for the system's own in its space and the scale along that one's height.
    Mat4 Placement(const Particle& particle, const DrawList& list, const Mat4& toWorld, float worldScale) const;

    bool autoPlay = true;
    bool loops = true;
    bool prewarms = false;
    float duration = 1;
    float delay = 0;
    float rate = 0;
    int burst = 0;
    int maxParticles = 200;
    Vec2 lifetime{1};

    EmitterShape shape = EmitterShape::Point;
    Vec3 shapeScale{1};
    Vec3 direction{0, 1, 0};
    float spread = 0;
    bool headsOutward = false;
    Vec2 speed{0};
    float gravity = 0;
    float drag = 0;
    Vec2 spin{0};
    ParticleSpace space = ParticleSpace::World;

    Vec2 size{0.3f};
    std::vector<float> sizeOverLife;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Color tint;
    float stretch = 0;
    ParticleLook look = ParticleLook::Soft;
    const Texture* texture = nullptr;
    const Model* model = nullptr;
    bool isAdditive = false;

    std::vector<Particle> particles;
    std::minstd_rand chance;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isPrewarmDue = false;
    /// Seconds into the present cycle; negative during the delay.
    float clock = 0;
    float owedParticles = 0;
};

} // namespace Engine
