#include "engine/ui/drawing/Batch.h"

#include "engine/core/SideBySide.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Device.h"
#include "engine/ui/Sprite.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr std::size_t MaxPages = 6;
constexpr float MaxRasterPixels = 1.5e6f;
/// A raster serves for sizes around its own, so that a sprite that grows or shrinks needs only a few.
constexpr float MostEnlargement = 1.12f;
constexpr float MostReduction = 1.45f;
/// Icons seldom lie on whole pixels, and a few more texels keep their lines from blurring.
constexpr float SmallRasterSide = 256;
constexpr float SmallRasterOversampling = 1.35f;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerLook;
out vec2 uv;
out vec4 color;
flat out vec4 look;

void main() {
    gl_Position = position;
    uv = cornerUv;
    color = cornerColor;
    look = cornerLook;
})";

/// Built for each mix of textures that a call may read, since a software renderer, which colours several pixels at
/// once, pays for both sides of a choice.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform float fieldSlope;
in vec2 uv;
in vec4 color;
flat in vec4 look;
out vec4 result;

void main() {
#if defined(GLYPHS)
    float softness = max(length(dFdx(uv)) * fieldSlope, 0.002);
#endif
    vec4 paint = vec4(1.0);
#if defined(PICTURES)
    if (look.x > 0.75) {
        paint = textureLod(picture, uv, 0.0);
    }
#endif
#if defined(PICTURES) && defined(GLYPHS)
    else
#endif
#if defined(GLYPHS)
    if (look.x > 0.25) {
        float field = textureLod(glyphs, uv, 0.0).r;
        float hole = look.y * clamp((field - 0.5) / softness, 0.0, 1.0);
        paint = vec4(clamp((field - look.z) / min(softness, 2.0 * look.z) + 0.5, 0.0, 1.0) - hole);
    }
#endif
    paint *= color;
    result = vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), look.w), paint.a);
})";

/// What a pixel costs a thread of the software renderer, in nanoseconds, by the textures that its call reads, and what
/// a call costs besides.
constexpr std::array<float, 4> PixelCost{9, 22, 22, 31};
constexpr float CallCost = 20'000;
/// A batch is drawn in at most this many calls, which keeps a frame within its budget of calls.
constexpr std::size_t MostCallsPerBatch = 6;
/// How many groups a run may pass over to join one that reads what it reads.
constexpr std::size_t MostGroupsPassed = 16;

Batch::Reads ReadsOf(Batch::Source source) {
    switch (source) {
    case Batch::Source::Plain: return Batch::ReadsNothing;
    case Batch::Source::Glyph: return Batch::ReadsGlyphs;
    case Batch::Source::Picture: return Batch::ReadsPicture;
    }
    return Batch::ReadsBoth;
}

std::string FragmentSourceFor(Batch::Reads reads) {
    std::string source;
    if (reads & Batch::ReadsPicture) {
        source += "#define PICTURES\n";
    }
    if (reads & Batch::ReadsGlyphs) {
        source += "#define GLYPHS\n";
    }
    return source + FragmentSource;
}

/// Where a polygon in clip space lies on the screen, in pixels.
Rect ScreenBoxOf(std::span<const Batch::Vertex> corners) {
    const Vec2 halfScreen = Vec2(Screen::Size()) / 2.0f;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Batch::Vertex& corner : corners) {
        if (corner.position.w <= 0) {
            // Partly behind the eye, where it may reach anywhere.
            return {Vec2(-1e6f), Vec2(1e6f)};
        }
        const Vec2 pixel = (Vec2(corner.position) / corner.position.w + 1.0f) * halfScreen;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

bool Overlap(const Rect& first, const Rect& second) {
    return first.min.x <= second.max.x && second.min.x <= first.max.x && first.min.y <= second.max.y &&
           second.min.y <= first.max.y;
}

Batch::Run Joined(const Batch::Run& first, const Batch::Run& second) {
    return {.first = first.first,
            .count = first.count + second.count,
            .reads = static_cast<Batch::Reads>(first.reads | second.reads),
            .pixels = first.pixels + second.pixels,
            .box = {glm::min(first.box.min, second.box.min), glm::max(first.box.max, second.box.max)}};
}

float CostOf(const Batch::Run& run) {
    return run.pixels * PixelCost[run.reads] + CallCost;
}

/// What drawing the two in one call costs more than drawing them in two.
float JoiningCost(const Batch::Run& first, const Batch::Run& second) {
    return CostOf(Joined(first, second)) - CostOf(first) - CostOf(second);
}

/// Whether a raster made at this density serves one that is wanted at that.
bool Serves(float made, float wanted) {
    return wanted <= made * MostEnlargement && wanted >= made / MostReduction;
}

Vec2i RasterSize(const Sprite& sprite, float density) {
    return glm::clamp(Vec2i(glm::round(sprite.Size() * density)), 1, Atlas::Capacity);
}

/// For the vertices that start there in the bound buffer.
void DeclareAttributes(std::size_t start) {
    const auto declare = [start](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Vertex),
                              reinterpret_cast<const void*>(start + offset));
    };
    declare(0, 4, GL_FLOAT, offsetof(Batch::Vertex, position));
    declare(1, 2, GL_FLOAT, offsetof(Batch::Vertex, uv));
    declare(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
    declare(3, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, look));
}

} // namespace

Batch::Batch()
    : programs{
          Shader(VertexSource, FragmentSourceFor(ReadsNothing)), Shader(VertexSource, FragmentSourceFor(ReadsPicture)),
          Shader(VertexSource, FragmentSourceFor(ReadsGlyphs)), Shader(VertexSource, FragmentSourceFor(ReadsBoth))} {}

std::vector<Batch::Run> Batch::Arranged(std::span<const Run> runs, std::span<const Vertex> from,
                                        std::vector<Vertex>& to) {
    constexpr std::size_t NoRun = std::numeric_limits<std::size_t>::max();
    struct Members {
        std::size_t first;
        std::size_t last;
    };
    std::vector<Run> groups;
    std::vector<Members> members;
    std::vector<std::size_t> laterRuns(runs.size(), NoRun);
    const auto reaches = [&](std::size_t group, const Rect& box) {
        if (!Overlap(groups[group].box, box)) {
            return false;
        }
        for (std::size_t member = members[group].first; member != NoRun; member = laterRuns[member]) {
            if (Overlap(runs[member].box, box)) {
                return true;
            }
        }
        return false;
    };
    bool isMoved = false;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        // It joins the earliest group that reads what it reads and that it can reach: the groups after that one are
        // drawn after it, so none of them may reach its pixels.
        std::optional<std::size_t> into;
        for (std::size_t passed = 1; passed <= std::min(groups.size(), MostGroupsPassed); ++passed) {
            const std::size_t group = groups.size() - passed;
            if (groups[group].reads == run.reads) {
                into = group;
            }
            if (reaches(group, run.box)) {
                break;
            }
        }
        if (into) {
            isMoved = isMoved || *into + 1 < groups.size();
            groups[*into] = Joined(groups[*into], run);
            laterRuns[std::exchange(members[*into].last, index)] = index;
        } else {
            groups.push_back(run);
            members.push_back({index, index});
        }
    }
    to.clear();
    if (!isMoved) {
        return groups;
    }
    for (std::size_t group = 0; group < groups.size(); ++group) {
        groups[group].first = to.size();
        for (std::size_t member = members[group].first; member != NoRun; member = laterRuns[member]) {
            const auto vertices = from.subspan(runs[member].first, runs[member].count);
            to.insert(to.end(), vertices.begin(), vertices.end());
        }
    }
    return groups;
}

std::vector<Batch::Run> Batch::Grouped(std::span<const Run> runs, std::size_t mostCalls) {
    // Small runs first, in one pass, which leaves few for the search below.
    std::vector<Run> groups;
    for (Run run : runs) {
        while (!groups.empty() && JoiningCost(groups.back(), run) <= 0) {
            run = Joined(groups.back(), run);
            groups.pop_back();
        }
        groups.push_back(run);
    }
    while (groups.size() > 1) {
        std::size_t cheapest = 0;
        for (std::size_t index = 1; index + 1 < groups.size(); ++index) {
            if (JoiningCost(groups[index], groups[index + 1]) < JoiningCost(groups[cheapest], groups[cheapest + 1])) {
                cheapest = index;
            }
        }
        if (groups.size() <= mostCalls && JoiningCost(groups[cheapest], groups[cheapest + 1]) > 0) {
            break;
        }
        groups[cheapest] = Joined(groups[cheapest], groups[cheapest + 1]);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }
    return groups;
}

Rect Batch::UseSprite(const Sprite& sprite, float density) {
    const Vec2 size = sprite.Size();
    if (std::max(size.x, size.y) * density < SmallRasterSide) {
        density *= SmallRasterOversampling;
    }
    density =
        std::min({density, Atlas::Capacity / std::max(size.x, size.y), std::sqrt(MaxRasterPixels / size.x / size.y)});
    const std::vector<Raster>& known = rasters[&sprite];
    const auto fitting =
        std::ranges::find_if(known, [density](const Raster& candidate) { return Serves(candidate.density, density); });
    if (foreseen) {
        if (fitting == known.end() && std::ranges::none_of(*foreseen, [&](const Foreseen& wanted) {
                return wanted.sprite == &sprite && Serves(wanted.density, density);
            })) {
            foreseen->push_back({&sprite, density, std::nullopt});
        }
        return {};
    }
    const Raster raster = fitting != known.end() ? *fitting : Rasterize(sprite, density);
    Use(raster.page, nullptr);
    return raster.uv;
}

void Batch::Foresee(const std::function<void()>& drawing) {
    foreseen.emplace();
    try {
        drawing();
    } catch (...) {
        foreseen.reset();
        throw;
    }
    RasterizeForeseen();
}

void Batch::RasterizeForeseen() {
    std::vector<Foreseen> wanted = std::move(*foreseen);
    foreseen.reset();
    if (wanted.empty()) {
        return;
    }
    // The largest first, so that no thread is left with one of them at the end.
    std::ranges::sort(wanted, std::greater{}, [](const Foreseen& one) {
        return one.sprite->Size().x * one.sprite->Size().y * one.density * one.density;
    });
    RunSideBySide(wanted.size(), [&wanted](std::size_t index) {
        Foreseen& one = wanted[index];
        try {
            one.bitmap = one.sprite->Document().Rasterize(RasterSize(*one.sprite, one.density));
        } catch (...) {
            // Drawing it fails again, where the failure is reported.
        }
    });
    for (const Foreseen& one : wanted) {
        if (one.bitmap) {
            Store(*one.sprite, one.density, *one.bitmap);
        }
    }
}

Batch::Raster Batch::Rasterize(const Sprite& sprite, float density) {
    return Store(sprite, density, sprite.Document().Rasterize(RasterSize(sprite, density)));
}

Batch::Raster Batch::Store(const Sprite& sprite, float density, const Bitmap& bitmap) {
    for (std::size_t index = 0;; ++index) {
        if (index == MaxPages) {
            // Starting afresh drops what is no longer shown; the rest comes back as it is drawn.
            Flush();
            rasters.clear();
            std::ranges::for_each(pages, &Atlas::Clear);
            index = 0;
        } else if (index == pages.size()) {
            pages.emplace_back(4);
        }
        if (const auto uv = pages[index].Add(bitmap.size, bitmap.pixels)) {
            return rasters[&sprite].emplace_back(Raster{density, &pages[index], *uv});
        }
    }
}

Batch::GlyphPicture Batch::UseGlyph(const Font::Glyph& glyph) {
    const std::pair key(glyph.font, glyph.index);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    if (foreseen) {
        return {};
    }
    const Font::DistanceField field = glyph.font->Render(glyph.index);
    auto uv = field.pixels.empty() ? Rect{} : glyphAtlas.Add(field.size, field.pixels);
    if (!uv) {
        Flush();
        glyphs.clear();
        glyphAtlas.Clear();
        uv = glyphAtlas.Add(field.size, field.pixels);
    }
    return glyphs[key] = {field.bounds, uv.value()};
}

void Batch::PrepareCommonGlyph() {
    if (nextCommonLetter <= U'~') {
        UseGlyph(Font::Default().Find(nextCommonLetter++));
    }
}

void Batch::Use(Atlas* newPage, const Texture* newTexture) {
    if (foreseen) {
        return;
    }
    if ((page || texture) && (page != newPage || texture != newTexture)) {
        Flush();
    }
    page = newPage;
    texture = newTexture;
}

void Batch::AddFan(std::span<const Vertex> corners) {
    if (foreseen || corners.size() < 3) {
        return;
    }
    const Reads reads = ReadsOf(corners[0].look.source);
    // The box stands for the polygon's pixels, as it does for most, and keeps a pixel to spare all round where it
    // stands for its reach.
    const Rect box = ScreenBoxOf(corners);
    const Rect shown = box.Intersection({Vec2(0), Vec2(Screen::Size())});
    const float pixels = shown.IsEmpty() ? 0 : shown.Width() * shown.Height();
    if (std::exchange(startsRun, false) || runs.empty() || runs.back().reads != reads) {
        runs.push_back({.first = vertices.size(), .reads = reads, .box = {box.min - 1.0f, box.max + 1.0f}});
    } else {
        Rect& reach = runs.back().box;
        reach = {glm::min(reach.min, box.min - 1.0f), glm::max(reach.max, box.max + 1.0f)};
    }
    runs.back().count += (corners.size() - 2) * 3;
    runs.back().pixels += pixels;
    for (std::size_t index = 2; index < corners.size(); ++index) {
        vertices.push_back(corners[0]);
        vertices.push_back(corners[index - 1]);
        vertices.push_back(corners[index]);
    }
}

void Batch::Flush() {
    if (!vertices.empty()) {
        glyphAtlas.Bind(1);
        if (texture) {
            texture->Bind(0);
        } else {
            (page ? *page : glyphAtlas).Bind(0);
        }
        const std::vector<Run> groups = Arranged(runs, vertices, arranged);
        glBindVertexArray(vertexArray.Id());
        DeclareAttributes(buffer.Upload(std::as_bytes(std::span(arranged.empty() ? vertices : arranged))));
        for (const Run& group : Grouped(groups, MostCallsPerBatch)) {
            const Shader& program = programs[group.reads];
            program.Use();
            program.Set("picture", 0);
            program.Set("glyphs", 1);
            program.Set("fieldSlope", Atlas::Side / (2.0f * Font::DistanceField::ReachPixels));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(group.first), static_cast<GLsizei>(group.count));
            Renderer::CountDrawCall(static_cast<int>(group.count / 3));
        }
        glBindVertexArray(0);
        vertices.clear();
        runs.clear();
    }
    page = nullptr;
    texture = nullptr;
}

} // namespace Engine
