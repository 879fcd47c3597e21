/*
 * Draws one camera's picture with GL: the still world, depth-only hidden areas, opaque batches,
 * sky and blended batches, in an order that lets the depth test spare as many pixels as it can.
 * Paint sets what the whole camera shares and uploads the instances once; PaintBatch then sends
 * the driver only what differs from the batch before. That works through remembered state, so
 * whatever changes blending, culling or the program outside PaintBatch must be followed by a reset
 * of `lastBatch`. With a StillWorld, the frame either starts from a copy of its picture or draws
 * the kept batches first and may copy them into it.
 */
#include "engine/render/gpu/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/Fingerprint.h"

#include <GLES3/gl3.h>

#include <ctime>

#include <cstring>

namespace Engine {
namespace {

// Must match `worldRows` in the mesh vertex shader: the matrix takes locations 4 to 6, and `tint`
// follows at 7.
constexpr GLuint FirstInstanceAttribute = 4;
// Must equal the length of `rows` in the sky's vertex shader.
constexpr int SkyRows = 14;
constexpr int TrianglesPerFlush = 16000;
// Must equal the length of `areas` in the hidden areas' vertex shader.
constexpr std::size_t MostHiddenAreas = 8;

// Light is worked out per vertex: faces are flat, and a software renderer pays dearly for each pixel.
constexpr const char* MeshVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 baseColor;
layout(location = 3) in vec3 uvAndWeight;
layout(location = 4) in mat3x4 worldRows;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 toLight, lightColor, ambientSky, ambientGround;
uniform float unlit;
uniform vec2 fogLine;
uniform vec4 textureTransform;
out vec4 litColor;
out float fog;
out vec3 lookup;

void main() {
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * worldRows, 1.0);

    // Dividing by the squared scale keeps a normal square to its stretched face.
    mat3 rows = mat3(worldRows);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    vec3 normal = normalize((normalAndGlow.xyz / max(squaredScale, 1e-12)) * rows);
    vec3 light = mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) + lightColor * max(dot(normal, toLight), 0.0);

    litColor = baseColor * tint;
    litColor.rgb *= mix(light, vec3(1.0), max(normalAndGlow.w, unlit));
    fog = gl_Position.w * fogLine.x + fogLine.y;
    lookup = vec3(uvAndWeight.xy * textureTransform.xy + textureTransform.zw, uvAndWeight.z);
})";

// Colours leave here multiplied by their alpha, as the blend function expects. The fog colour is
// therefore scaled by the surface's alpha too, so that clear parts of a texture stay clear in full
// fog. A `lookup.z` of 0 leaves the texture out.
constexpr const char* MeshFragmentSource = R"(
in vec4 litColor;
in float fog;
uniform vec3 fogColor;
out vec4 color;
#ifdef TEXTURED
in vec3 lookup;
uniform sampler2D picture;
#endif

void main() {
    vec4 surface = vec4(litColor.rgb, 1.0);
#ifdef TEXTURED
    surface *= mix(vec4(1.0), texture(picture, lookup.xy), lookup.z);
#endif
    color = vec4(mix(surface.rgb, fogColor * surface.a, clamp(fog, 0.0, 1.0)), surface.a) * litColor.a;
})";

// Each row is a colour and, as w, its height on the screen.
constexpr const char* SkyVertexSource = R"(
uniform vec4 rows[14];
out vec3 skyColor;

void main() {
    vec4 row = rows[gl_VertexID / 2];
    gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, row.w, 1.0, 1.0);
    skyColor = row.rgb;
})";

constexpr const char* SkyFragmentSource = R"(
in vec3 skyColor;
out vec4 color;

void main() {
    color = vec4(skyColor, 1.0);
})";

// Each area is its lower left and upper right corners. They go to the near plane, before the world is drawn.
constexpr const char* HiddenVertexSource = R"(
uniform vec4 areas[8];

void main() {
    vec4 area = areas[gl_VertexID / 6];
    int corner = gl_VertexID % 6;
    vec2 across = vec2(corner == 1 || corner >= 4 ? 1.0 : 0.0, corner == 2 || corner == 3 || corner == 5 ? 1.0 : 0.0);
    gl_Position = vec4(mix(area.xy, area.zw, across), -1.0, 1.0);
})";

// Colour writes are masked off while this runs, so its output reaches no pixel; only the depth
// counts.
constexpr const char* HiddenFragmentSource = R"(
out vec4 color;

void main() {
    color = vec4(0.0);
})";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void SetCapability(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// From -1 at the bottom of the view to 1 at its top.
float HorizonHeight(const Camera& camera) {
    const Vec3 forward = camera.Object().Rotation() * Vec3(0, 0, 1);
    // The lower limit keeps a camera that looks straight up or down from dividing by zero. With a
    // field of view of 60 degrees, looking 15 degrees down gives a slope of -0.27, and -(-0.27) /
    // 0.58 puts the horizon at about 0.46.
    const float slope = forward.y / std::max(glm::length(Vec2(forward.x, forward.z)), 1e-3f);
    return std::clamp(-slope / std::tan(glm::radians(camera.FieldOfView() / 2)), -1.0f, 1.0f);
}

/// The processor time of the calling thread so far, which the time that it waits for the renderer's others does not
/// count.
double ThreadMilliseconds() {
    timespec time{};
    // 2 s and 500,000,000 ns give 2500 ms. Only differences between two calls on the same thread
    // mean anything.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Rows 0 to 12 run evenly from the top of the view down to `bottom`, and row 13 closes the strip
// at the lower edge. With the horizon at 0, row 6 has the fraction 0.5 and so the height 0.5, and
// row 12 lies on the horizon.
std::array<Vec4, SkyRows> SkyRowsOf(const Camera& camera) {
    const Atmosphere& atmosphere = camera.CurrentAtmosphere();
    const float bottom = atmosphere.endsAtHorizon ? HorizonHeight(camera) : -1;
    std::array<Vec4, SkyRows> rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const float fraction = static_cast<float>(row) / (SkyRows - 2);
        rows[row] = {Rgb(atmosphere.SkyAt(fraction, camera.Object().Position().y)), Lerp(1.0f, bottom, fraction)};
    }
    // The last row's fraction is 13/12, past the end, so its height is replaced. The strip thus
    // reaches the lower edge wherever the horizon is; where `bottom` is -1 already, this last band
    // has no height.
    rows.back().w = -1;
    return rows;
}

/// Whether a setting was not given before, or given with other bits.
template <typename State, typename Value>
bool Differs(const std::optional<State>& before, const State& now, Value State::* field) {
    // Without an earlier state the first test decides, and nothing is dereferenced. Comparing bits
    // makes 0 and -0 differ, which costs one needless call and no wrong pixel.
    return !before || std::memcmp(&((*before).*field), &(now.*field), sizeof(Value)) != 0;
}

} // namespace

ScenePainter::ScenePainter()
    : plainShader(MeshVertexSource, MeshFragmentSource),
      texturedShader(MeshVertexSource, std::string("#define TEXTURED\n") + MeshFragmentSource),
      skyShader(SkyVertexSource, SkyFragmentSource), hiddenShader(HiddenVertexSource, HiddenFragmentSource) {}

// Hashes the values that Paint and PaintBatch take from the camera and the fog. A new setting of
// that kind must be added here as well, or two views that look different would get the same
// number.
std::uint64_t ScenePainter::SceneOf(const Camera& camera) {
    const Atmosphere& atmosphere = camera.CurrentAtmosphere();
    const Fog& fog = SceneFog();
    Fingerprint print;
    print.AddBits(camera.ViewProjection());
    print.AddBits(atmosphere.lightDirection);
    for (const Color color : {atmosphere.lightColor, atmosphere.ambientSky, atmosphere.ambientGround, fog.color}) {
        print.AddBits(color);
    }
    // The flags take one bit each: fog seen and on, but no sky, gives 1 | 2 | 0 = 3.
    print.Add(std::uint64_t{camera.SeesFog()} | std::uint64_t{fog.isOn} << 1 | std::uint64_t{camera.DrawsSky()} << 2);
    print.AddBits(Vec2(fog.start, fog.end));
    // The rows depend on the camera's height and tilt, and count only where they are drawn.
    if (camera.DrawsSky()) {
        print.AddBits(SkyRowsOf(camera));
    }
    return print.Value();
}

// The caller has bound `target` already. Without `still` the plan is None, whatever the list says.
void ScenePainter::Paint(const Camera& camera, const DrawList& list, const RenderTarget& target, StillWorld* still) {
    const StillWorld::Plan plan = still ? list.StillPlan() : StillWorld::Plan::None;
    const RenderTarget* keptPicture =
        plan != StillWorld::Plan::None ? &still->Picture(target.Size(), target.GetUse()) : nullptr;
    // Earlier drawing may have left other settings, and Paint itself ends with depth writes off.
    // glClear obeys both the scissor and the depth mask, so these come before any clear.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    unflushedTriangles = 0;
    // Forgetting what was set makes the first batch, and the first use of each shader, set
    // everything again.
    lastBatch.reset();
    plainGiven.reset();
    texturedGiven.reset();

    const Atmosphere& atmosphere = camera.CurrentAtmosphere();
    // These hold for all batches, so they are given once to each program. The light's direction is
    // negated to point towards the light, and must not be zero, as it is normalised.
    for (const Shader* shader : {&plainShader, &texturedShader}) {
        shader->Use();
        shader->Set("viewProjection", camera.ViewProjection());
        shader->Set("toLight", -glm::normalize(atmosphere.lightDirection));
        shader->Set("lightColor", Rgb(atmosphere.lightColor));
        shader->Set("ambientSky", Rgb(atmosphere.ambientSky));
        shader->Set("ambientGround", Rgb(atmosphere.ambientGround));
    }
    // The upload yields the byte offset from which PaintBatch counts its instances.
    instancesStart = instanceBuffer.Upload(std::as_bytes(list.Instances()));

    // The sky comes after the opaque batches, so that it only fills what they left; whatever is opaque and drawn later
    // covers it wholly, as it would have covered the sky's pixels in any order.
    if (plan == StillWorld::Plan::Rebuild) {
        // What is to be kept is drawn first, and the picture is taken from it, unless copying it would cost more than
        // drawing it again for each frame.
        glClearColor(0, 0, 0, 1);
        // The sky will fill every pixel that the batches leave, so colours need clearing only
        // without it.
        glClear(GL_DEPTH_BUFFER_BIT | (camera.DrawsSky() ? 0 : GL_COLOR_BUFFER_BIT));
        const double drawingStart = ThreadMilliseconds();
        PaintOpaque(list.KeptBatches(), camera);
        glDepthMask(GL_FALSE);
        if (camera.DrawsSky()) {
            PaintSky(camera);
            lastBatch.reset();
        }
        glDepthMask(GL_TRUE);
        const bool isWorthKeeping = still->CountDrawing(ThreadMilliseconds() - drawingStart);
        // If not, the target still holds the finished drawing and the frame simply goes on from
        // there; only the copy is skipped.
        if (isWorthKeeping) {
            const double copyStart = ThreadMilliseconds();
            target.CopyWholeTo(*keptPicture);
            still->CountCopy(ThreadMilliseconds() - copyStart);
            // The copy involves another target, so drawing is pointed back at this one before it
            // goes on.
            target.BindForDrawing();
        }
    } else if (plan == StillWorld::Plan::Reuse) {
        const double copyStart = ThreadMilliseconds();
        // The copy brings colours and depths, so this path clears nothing.
        keptPicture->CopyWholeTo(target);
        still->CountCopy(ThreadMilliseconds() - copyStart);
        target.BindForDrawing();
    } else {
        // Colours are not cleared: without a sky, what the target held stays visible behind the
        // batches.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // This follows the clear or the copy, which would overwrite these depths, and precedes the
    // batches that they are to hide.
    PaintHiddenAreas(list.HiddenAreas());
    lastBatch.reset();

    const std::span<const DrawList::Batch> batches = list.Batches();
    // The list must have its opaque batches first: one that came after a blended batch would be
    // drawn without writing its depth.
    const auto firstBlended =
        std::ranges::find_if(batches, [](const DrawList::Batch& batch) { return batch.look.blend != Blend::Opaque; });
    PaintOpaque({batches.begin(), firstBlended}, camera);
    // Blended surfaces are tested against the opaque depths but write none, so they do not cut
    // each other out.
    glDepthMask(GL_FALSE);
    // Under the other plans the sky is already in the target, behind the kept batches.
    if (camera.DrawsSky() && plan == StillWorld::Plan::None) {
        PaintSky(camera);
        // It used its own program, without blending or culling.
        lastBatch.reset();
    }
    for (auto batch = firstBlended; batch != batches.end(); ++batch) {
        PaintBatch(*batch, camera);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

void ScenePainter::PaintOpaque(std::span<const DrawList::Batch> batches, const Camera& camera) {
    for (const DrawList::Batch& batch : batches) {
        PaintBatch(batch, camera);
    }
}

/// What stands behind them then fails the depth test, and costs nothing to colour.
void ScenePainter::PaintHiddenAreas(std::span<const Rect> areas) {
    // Areas past the limit are left out, which costs only the drawing of what they would have
    // hidden.
    areas = areas.first(std::min(areas.size(), MostHiddenAreas));
    if (areas.empty()) {
        return;
    }
    std::array<Vec4, MostHiddenAreas> corners{};
    std::ranges::transform(areas, corners.begin(), [](const Rect& area) { return Vec4(area.min, area.max); });

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glBindVertexArray(0);
    hiddenShader.Use();
    hiddenShader.Set("areas", corners);
    // Each area is two triangles made from gl_VertexID alone: 3 areas give 6 triangles and 18
    // vertices.
    const auto triangles = static_cast<int>(areas.size()) * 2;
    glDrawArrays(GL_TRIANGLES, 0, triangles * 3);
    Renderer::CountDrawCall(triangles);
    // PaintBatch sets neither the depth function nor the colour mask, so both must be put back
    // here.
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The strip lies on the far plane, where its depth equals the cleared one. It passes under
// GL_LEQUAL there and fails wherever something nearer was drawn. Two vertices for each of 14 rows
// make 28, and so 26 triangles.
void ScenePainter::PaintSky(const Camera& camera) {
    const std::array<Vec4, SkyRows> rows = SkyRowsOf(camera);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    skyShader.Use();
    skyShader.Set("rows", rows);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, SkyRows * 2);
    Renderer::CountDrawCall(SkyRows * 2 - 2);
}

void ScenePainter::PaintBatch(const DrawList::Batch& batch, const Camera& camera) {
    const DrawList::Look& look = batch.look;
    const Material& material = *look.material;
    // Additive batches fade to black in fog, which adds nothing, rather than adding the fog's
    // colour to what is behind them.
    const bool isAdditive = look.blend == Blend::Additive;
    const Fog& fog = SceneFog();
    // An end beyond the start also keeps the division below from being by zero. A fog from 10 to
    // 50 gives the line (0.025, -0.25), so a vertex whose w is 30 gets 0.75 - 0.25 = 0.5. Unfogged
    // batches get (0, 0), which is no fog at any distance.
    const bool isFogged = fog.isOn && camera.SeesFog() && material.isFogged && fog.end > fog.start;
    // Most batches share their neighbours' settings, and the driver pays for each call even when nothing changes.
    const BatchState wanted{
        .shader = look.texture ? &texturedShader : &plainShader,
        .isBlended = look.blend != Blend::Opaque,
        .isAdditive = isAdditive,
        .isCulled = !material.isDoubleSided,
        .isMirrored = look.isMirrored,
        .unlit = material.isUnlit ? 1.0f : 0.0f,
        .fogLine = isFogged ? Vec2(1, -fog.start) / (fog.end - fog.start) : Vec2(0),
        .fogColor = isAdditive ? Vec3(0) : Rgb(fog.color),
        .textureTransform = look.texture ? material.TextureTransform() : Vec4(0),
    };
    // `lastBatch` already holds the new state from here on, so every setting that differs must be
    // passed to the driver below.
    const std::optional<BatchState> last = std::exchange(lastBatch, wanted);
    const auto changed = [&](auto BatchState::* field) { return Differs(last, wanted, field); };
    if (changed(&BatchState::isBlended)) {
        SetCapability(GL_BLEND, wanted.isBlended);
    }
    if (changed(&BatchState::isAdditive)) {
        // Source colours are already multiplied by their alpha, hence GL_ONE. This is set for
        // opaque batches too, so a later switch to plain blending need only enable it.
        glBlendFunc(GL_ONE, isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    if (changed(&BatchState::isCulled)) {
        SetCapability(GL_CULL_FACE, wanted.isCulled);
    }
    if (changed(&BatchState::isMirrored)) {
        // Mirroring reverses the winding of each triangle, so the front face flips with it;
        // otherwise culling would remove the sides that should be seen.
        glFrontFace(look.isMirrored ? GL_CCW : GL_CW);
    }

    // A program keeps its uniforms while another is in use, so each shader's are compared with what it was last given.
    const Shader& shader = *wanted.shader;
    std::optional<BatchState>& given = look.texture ? texturedGiven : plainGiven;
    const std::optional<BatchState> before = std::exchange(given, wanted);
    const auto differs = [&](auto BatchState::* field) { return Differs(before, wanted, field); };
    // The program must be in use before its uniforms are set.
    if (changed(&BatchState::shader)) {
        shader.Use();
    }
    if (differs(&BatchState::unlit)) {
        shader.Set("unlit", wanted.unlit);
    }
    if (differs(&BatchState::fogLine)) {
        shader.Set("fogLine", wanted.fogLine);
    }
    if (differs(&BatchState::fogColor)) {
        shader.Set("fogColor", wanted.fogColor);
    }
    if (look.texture) {
        // The texture is no part of BatchState, so it is bound for each textured batch.
        look.texture->Bind();
        if (differs(&BatchState::textureTransform)) {
            shader.Set("textureTransform", wanted.textureTransform);
        }
    }

    look.mesh->Bind();
    // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer is
    // bound after the mesh and before the pointers.
    instanceBuffer.Bind();
    // The attributes are pointed at the batch's first instance, since the draw call is given only
    // a count. With a start of 256 and 64 bytes an instance, instance 5 begins at 256 + 320 = 576.
    const std::size_t start =
        instancesStart + static_cast<std::size_t>(batch.firstInstance) * sizeof(DrawList::Instance);
    for (GLuint vector = 0; vector < sizeof(DrawList::Instance) / sizeof(Vec4); ++vector) {
        const GLuint location = FirstInstanceAttribute + vector;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              reinterpret_cast<void*>(start + vector * sizeof(Vec4)));
        // Moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    look.mesh->DrawInstances(look.portion, batch.instanceCount);
    const int triangles = look.mesh->TriangleCount(look.portion) * batch.instanceCount;
    Renderer::CountDrawCall(triangles);

    // A software renderer's other threads can then fill these pixels while this one transforms the next vertices.
    unflushedTriangles += triangles;
    // Batches of 9000, 5000 and 4000 triangles flush after the third, at 18000, and the count then
    // restarts from 0.
    if (unflushedTriangles >= TrianglesPerFlush) {
        unflushedTriangles = 0;
        glFlush();
    }
}

} // namespace Engine
