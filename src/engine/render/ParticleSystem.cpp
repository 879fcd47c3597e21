/*
 * Simulates particles on the processor and submits one instance for each to the draw list.
 * UpdateAll advances the active systems by a frame: it moves the living particles, removes the
 * expired ones and then lets the emitter add new ones. Submit picks a mesh and a material, checks
 * a box around the whole system and places each particle. Particles in world space are transformed
 * once, at birth, while local ones are transformed at each draw and so follow their object.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Gradient.h"
#include "engine/render/gpu/DrawList.h"
#include "engine/render/model/Shapes.h"

#include <limits>
#include <numbers>
#include <span>

namespace Engine {

ENGINE_REGISTER(ParticleSystem);

static EnumTable<EmitterShape> NamesOf(EmitterShape) {
    using enum EmitterShape;
    return {{Point, "point"}, {Box, "box"}, {Sphere, "sphere"}, {Ring, "ring"}};
}

static EnumTable<ParticleLook> NamesOf(ParticleLook) {
    using enum ParticleLook;
    return {{Soft, "soft"}, {Disc, "disc"}, {Square, "square"}, {Star, "star"}, {Ring, "ring"}};
}

static EnumTable<ParticleSpace> NamesOf(ParticleSpace) {
    return {{ParticleSpace::World, "world"}, {ParticleSpace::Local, "local"}};
}

namespace {

/// A round look with as many spokes as the first count, and stand-ins with the others, fewer one after the other,
/// for when it is small on the screen.
Mesh RoundLook(const std::string& name, std::initializer_list<Vec2> rings, std::initializer_list<int> spokes) {
    constexpr float Radius = 0.5f;
    Mesh mesh(name, Shapes::FadingDisc(rings, *spokes.begin()));
    // Counts must fall, so that the errors rise as AddStandIn demands: 10, 8 and 6 spokes stray by
    // about 0.024, 0.038 and 0.067.
    for (const int count : std::span(spokes).subspan(1)) {
        // How far the middle of a polygon's side lies within the circle.
        const float error = Radius * (1 - std::cos(std::numbers::pi_v<float> / static_cast<float>(count)));
        mesh.AddStandIn(std::make_shared<const Mesh>(name, Shapes::FadingDisc(rings, count)), error);
    }
    return mesh;
}

/// Shapes one unit across. They fade through their corners, which is cheaper than sampling a texture.
const Mesh& MeshOf(ParticleLook look) {
    static const std::array meshes{
        Mesh("Soft", Shapes::FadingDisc({{0, 1}, {0.22f, 0.7f}, {0.5f, 0}}, 8)),
        RoundLook("Disc", {{0, 1}, {0.5f, 1}}, {14, 10, 8, 6}),
        Mesh("Square", Shapes::Quad({1, 1})),
        Mesh("Star", Shapes::FadingDisc({{0, 1}, {0.5f, 1}}, 8, 0.32f)),
        RoundLook("Ring", {{0.36f, 0}, {0.46f, 1}, {0.5f, 0}}, {24, 16, 12, 8, 6}),
    };
    // The look's value is the index, so the array must keep the enumerators' order.
    return meshes.at(static_cast<std::size_t>(look));
}

Material UnlitMaterial(Blend blend) {
    Material material;
    material.blend = blend;
    material.isUnlit = true;
    material.isDoubleSided = true;
    return material;
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("autoPlay", autoPlay);
    fields.Optional("loop", loops);
    fields.Optional("prewarm", prewarms);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("rate", rate);
    fields.Optional("burst", burst);
    fields.Optional("max", maxParticles);
    fields.Optional("lifetime", lifetime);

    fields.Optional("shape", shape);
    fields.Optional("shapeScale", shapeScale);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("outward", headsOutward);
    fields.Optional("speed", speed);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("spin", spin);
    fields.Optional("space", space);

    fields.Optional("size", size);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colors", colors);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("stretch", stretch);
    fields.Optional("look", look);
    fields.Optional("texture", texture);
    fields.Optional("model", model);
    fields.Optional("additive", isAdditive);

    fields.Animated("rate", this, &ParticleSystem::SetRate);
    fields.Animated("tint", this, &ParticleSystem::SetTint);
    fields.Action("Play", this, &ParticleSystem::Play);
    fields.Action("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnActivate() {
    Drawable::OnActivate();
    Live<ParticleSystem>().Add(*this);
    // Where and when it starts tells it from its copies, and is the same in every run.
    const Vec3 place = Object().Position();
    chance.seed(std::hash<float>{}(place.x * 131 + place.y * 17 + place.z) + static_cast<unsigned>(Time::FrameCount()));
    if (autoPlay || isEmitting) {
        Begin();
    }
}

void ParticleSystem::OnDeactivate() {
    Drawable::OnDeactivate();
    Live<ParticleSystem>().Remove(*this);
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        // A loop that is running goes on undisturbed, whereas a one-shot starts over, burst
        // included. Particles already in flight stay.
        if (!system->isEmitting || !system->loops) {
            system->Begin();
        }
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        system->isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not owed: with a maximum of 100 and 95 alive, a
    // burst of 20 adds 5.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        particles.push_back(NewParticle());
    }
}

void ParticleSystem::Begin() {
    isEmitting = true;
    isBurstDue = true;
    isPrewarmDue = prewarms;
    // Runs up from below zero, so emission waits until the delay has passed.
    clock = -delay;
    owedParticles = 0;
}

void ParticleSystem::UpdateAll() {
    Live<ParticleSystem>().ForEach([](ParticleSystem& system) {
        // The flag is cleared as it is read, so this runs once for each Begin. Many small steps
        // give the particles different ages; a single long one would emit them all at the same
        // moment.
        if (std::exchange(system.isPrewarmDue, false)) {
            constexpr int PrewarmSteps = 30;
            for (int step = 0; step < PrewarmSteps; ++step) {
                system.Advance(system.Lifetime() / PrewarmSteps);
            }
        }
        system.Advance(Time::Delta());
    });
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // Dividing slows the flight without reversing it, however long the step, as long as drag
        // is not negative: a drag of 2 over 0.1 seconds divides by 1.2.
        particle.velocity /= 1 + drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Expired particles go before the emitter runs, which makes room under the maximum. New ones
    // are not moved until the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) {
        RunEmitter(seconds);
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    clock += seconds;
    if (clock < 0) {
        return;
    }
    if (std::exchange(isBurstDue, false)) {
        Emit(burst);
    }
    // The remainder is carried over, so low rates are not lost: a rate of 10 in steps of 0.05
    // seconds adds 0.5 each time, hence one particle for every two steps.
    owedParticles += rate * seconds;
    const int due = ToInt(owedParticles);
    owedParticles -= static_cast<float>(due);
    Emit(due);
    if (clock >= duration) {
        // A new round starts without the delay, and its burst comes with the next step. For a
        // system that does not loop, emission ends here.
        clock = 0;
        isEmitting = loops;
        isBurstDue = true;
    }
}

float ParticleSystem::Pick(Vec2 range) {
    // Each call takes one number from the generator, so adding, removing or reordering calls
    // changes what a given seed produces.
    return Lerp(range.x, range.y, static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 ParticleSystem::PickInCone(float degrees) {
    // Picking the cosine evenly, rather than the angle, spreads directions evenly over the cap of
    // a sphere around the z axis. 60 degrees gives 0.5 to 1, and 180 gives -1 to 1, the whole
    // sphere.
    const float along = Pick({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(Pick({0, 360}));
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - along * along)), along};
}

Vec3 ParticleSystem::PointInShape() {
    switch (shape) {
    case EmitterShape::Point: break;
    // The box is shapeScale across, while the sphere and the ring take it as their radius. Braces
    // fix the order of the three picks.
    case EmitterShape::Box: return Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * shapeScale;
    case EmitterShape::Sphere: {
        // Volume grows with the cube of the radius, so the cube root keeps the middle from
        // crowding: half of the particles start beyond 0.79 of the radius.
        const float reach = std::cbrt(Pick({0, 1}));
        return PickInCone(180) * reach * shapeScale;
    }
    case EmitterShape::Ring: {
        const float around = glm::radians(Pick({0, 360}));
        return Vec3(std::cos(around), 0, std::sin(around)) * shapeScale;
    }
    }
    return Vec3(0);
}

Vec3 ParticleSystem::Heading(Vec3 start) {
    // A particle that starts at the very centre has no outward way and falls back to the
    // direction.
    const Vec3 way = headsOutward && start != Vec3(0) ? start : direction;
    if (way == Vec3(0)) {
        return PickInCone(180);
    }
    // The cone lies around the z axis and is turned to the way. The up vector must not be parallel
    // to the way, so a vertical way takes x instead.
    return LookRotation(way, way.x == 0 && way.z == 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0)) * PickInCone(spread);
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle{.position = PointInShape()};
    particle.velocity = Heading(particle.position);
    particle.velocity *= Pick(speed);
    particle.axis = PickInCone(180);
    particle.color = colors.empty() ? Color::White() : colors[chance() % colors.size()];
    particle.size = Pick(size);
    particle.angle = model || spin != Vec2(0) ? Pick({0, 360}) : 0;
    particle.spin = Pick(spin);
    particle.lifetime = Pick(lifetime);
    // Done once, so these particles do not follow their object later. The 0 keeps the object's
    // position out of the velocity, and the scale for the size is read from the y axis alone.
    if (space == ParticleSpace::World) {
        const Mat4& matrix = Object().WorldMatrix();
        particle.position = Vec3(matrix * Vec4(particle.position, 1));
        particle.velocity = Vec3(matrix * Vec4(particle.velocity, 0));
        particle.size *= glm::length(Vec3(matrix[1]));
    }
    return particle;
}

Mat4 ParticleSystem::Placement(const Particle& particle, const DrawList& list, const Mat4& toWorld,
                               float worldScale) const {
    const float growth = SampleGradient(sizeOverLife, particle.age / particle.lifetime, 1.0f);
    const float width = particle.size * growth * worldScale;
    const bool isLocal = space == ParticleSpace::Local;

    glm::mat3 axes;
    if (model) {
        axes = glm::mat3_cast(glm::angleAxis(glm::radians(particle.angle), particle.axis)) * width;
    } else {
        // A stretched particle points the way that it is seen to fly.
        const glm::mat3& view = list.ViewAxes();
        // A vector times a matrix takes its dot product with each column, which gives the flight
        // along the view's first two axes.
        const Vec2 flight = stretch == 0 ? Vec2(0)
                            : isLocal    ? Vec2(Vec3(toWorld * Vec4(particle.velocity, 0)) * view)
                                         : Vec2(particle.velocity * view);
        // A flight of (1, 0) gives -90 degrees, which turns the shape's y axis onto the view's
        // first axis.
        const float angle = stretch > 0 ? std::atan2(-flight.x, flight.y) : glm::radians(particle.angle);
        // The view's axes turned by the angle about the forward one: the rotation's matrix, of which only these two
        // terms are not 0 or 1, multiplied out.
        const glm::quat turn = glm::angleAxis(angle, Vec3(0, 0, 1));
        const float cosine = 1 - 2 * (turn.z * turn.z);
        const float sine = 2 * (turn.w * turn.z);
        axes[0] = (view[0] * cosine + view[1] * sine) * width;
        // A width of 0.1, a stretch of 0.05 and a flight of 4 give a length of 0.3.
        axes[1] = (view[0] * -sine + view[1] * cosine) * (width + stretch * glm::length(flight));
        axes[2] = view[2];
    }
    Mat4 placement(axes);
    placement[3] = isLocal ? toWorld * Vec4(particle.position, 1) : Vec4(particle.position, 1);
    return placement;
}

// Tests one box around the system, which errs on the large side, so that Submit can skip the
// particles together. There must be at least one particle, or the box stays inside out.
bool ParticleSystem::MayBeSeen(const DrawList& list, const Mesh& mesh, const Mat4& toWorld, float worldScale) const {
    // Where the particles are, in the system's space, the largest and the fastest.
    Vec3 low(std::numeric_limits<float>::infinity());
    Vec3 high = -low;
    float largest = 0;
    float fastestSquared = 0;
    // A value that is not a number, or is infinite, turns this sum so, and then nothing is left out: such a particle's
    // own box is not left out either.
    float sum = 0;
    for (const Particle& particle : particles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
        largest = std::max(largest, std::abs(particle.size));
        const float speedSquared = glm::dot(particle.velocity, particle.velocity);
        fastestSquared = std::max(fastestSquared, speedSquared);
        sum += particle.position.x + particle.position.y + particle.position.z + particle.size + speedSquared +
               particle.age / particle.lifetime;
    }
    if (!std::isfinite(sum)) {
        return true;
    }

    // A particle's box reaches from its place no further than its axes' lengths times its mesh's reach from the
    // mesh's origin. Its width is at most the largest size times the largest growth; a stretched one is longer by its
    // flight across the view, which is no faster than the particle.
    float growth = sizeOverLife.empty() ? 1.0f : 0.0f;
    for (const float stop : sizeOverLife) {
        growth = std::max(growth, std::abs(stop));
    }
    const bool isLocal = space == ParticleSpace::Local;
    float toWorldStretch = 1;
    if (isLocal) {
        const glm::mat3 turn(toWorld);
        // The root of the summed squares is at least the matrix's greatest stretch in any
        // direction; for an unscaled one it is about 1.73 instead of 1.
        toWorldStretch =
            std::sqrt(glm::dot(turn[0], turn[0]) + glm::dot(turn[1], turn[1]) + glm::dot(turn[2], turn[2]));
    }
    const float width = largest * growth * std::abs(worldScale);
    const float length = width + std::abs(stretch) * std::sqrt(fastestSquared) * toWorldStretch;
    const float depth = model ? width : 1.0f;
    const Vec3 meshReach = Magnitudes(mesh.LocalBounds().Center()) + mesh.LocalBounds().Extents();
    const float reach = width * meshReach.x + length * meshReach.y + depth * meshReach.z;

    Bounds places{low, high};
    // Transformed before it is widened, as the reach is already in world units.
    if (isLocal) {
        places = places.Transformed(toWorld);
    }
    places.min -= reach;
    places.max += reach;
    return list.MayShow(places);
}

void ParticleSystem::Submit(DrawList& list) {
    static const Material blended = UnlitMaterial(Blend::Alpha);
    static const Material additive = UnlitMaterial(Blend::Additive);
    if (particles.empty()) {
        return;
    }
    // The reference outlives the returned pointer because the model keeps its meshes. A texture
    // takes the square, whatever the look.
    const Mesh& mesh = model ? *model->MeshWith() : MeshOf(texture ? ParticleLook::Square : look);
    const Material& material = isAdditive ? additive : model ? Material::Default() : blended;
    const Mat4 toWorld = space == ParticleSpace::Local ? Object().WorldMatrix() : Mat4(1);
    const float worldScale = glm::length(Vec3(toWorld[1]));
    if (!MayBeSeen(list, mesh, toWorld, worldScale)) {
        return;
    }
    for (const Particle& particle : particles) {
        constexpr float FadeStart = 0.6f;
        const float life = particle.age / particle.lifetime;
        // Used only when colorOverLife is empty: alpha starts to fall at 0.6 of the life, so 0.8
        // gives 0.5. Models do not fade.
        const Color faded = Color::White().WithAlpha(model ? 1 : InverseLerp(1, FadeStart, life));
        list.Add(mesh, material, texture, Placement(particle, list, toWorld, worldScale),
                 particle.color * tint * SampleGradient(colorOverLife, life, faded));
    }
}

} // namespace Engine
