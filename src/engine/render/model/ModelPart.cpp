/*
 * Reads model parts from their data and makes their shapes on the spot. ModelPart::Describe lets
 * DescribeShape gather the options that shapes share and run the maker whose key is present, then
 * reads nested parts, colouring and placement into its members. Triangles are thus ready once
 * reading ends, while colour names stay unresolved until PartColor::In is given the colours that
 * hold where the part is built.
 */
#include "engine/render/model/ModelPart.h"

#include "engine/render/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

struct ShapeOptions {
    // A full turn needs three sides to enclose anything, while a partial arc may be a single flat
    // strip. The upper limit bounds the triangles that a model can ask for.
    int Sides() const { return std::clamp(sides.value_or(12), arc < 360 ? 1 : 3, 128); }

    std::optional<int> sides;
    // Used by the rock alone, which caps it at 4: every level makes four triangles of one, so 20
    // become 5120.
    int detail = 1;
    float arc = 360;
    // Looked at only by Turned, so it affects the cylinder, cone and lathe.
    bool isOpen = false;
    float bevel = 0;
    float depth = 0.2f;
    float width = 0.1f;
};

template <class T>
T Read(const Data& data) {
    T value{};
    ReadValue(data, value, {.isAsset = true});
    return value;
}

// The makers index and take the front of the list without checks of their own, so the count given
// here must cover what they touch.
template <class T>
std::vector<T> ReadAtLeast(std::size_t count, const Data& data) {
    auto items = Read<std::vector<T>>(data);
    if (items.size() < count) {
        data.Fail(fmt::format("expected a list of at least {}", count));
    }
    return items;
}

Triangles Transformed(const Triangles& source, const Mat4& matrix) {
    Triangles triangles;
    AppendTransformed(triangles, source, matrix);
    return triangles;
}

// Closes the ends by leading the profile to the axis at its first and last heights: (1, 0), (1, 2)
// becomes (0, 0), (1, 0), (1, 2), (0, 2). A profile that ends where it began is already a closed
// tube and stays as it is. The profile must not be empty.
Triangles Turned(std::vector<Vec2> profile, const ShapeOptions& options) {
    if (!options.isOpen && profile.front() != profile.back()) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.emplace_back(0, profile.back().y);
    }
    return Shapes::Lathe(profile, options.Sides(), options.arc);
}

// Differs from the box in standing on the ground: a height of 2 moves it up by 1, so its base is
// at 0.
Triangles MakeBlock(const Data& data, const ShapeOptions& options) {
    const auto size = Read<Vec3>(data);
    return Transformed(Shapes::Box(size, options.bevel), glm::translate(Mat4(1), {0, size.y / 2, 0}));
}

// The last number is the height, the first the lower radius and the last but one the upper radius.
// So [1, 2] is straight with radius 1, and [1, 0.5, 2] tapers to 0.5.
Triangles MakeCylinder(const Data& data, const ShapeOptions& options) {
    const auto sizes = ReadAtLeast<float>(2, data);
    return Turned({{sizes[0], 0}, {sizes[sizes.size() - 2], sizes.back()}}, options);
}

// The tip is on the axis already, so the cap that Turned adds there has no area and is dropped.
Triangles MakeCone(const Data& data, const ShapeOptions& options) {
    const auto size = Read<Vec2>(data);
    return Turned({{size.x, 0}, {0, size.y}}, options);
}

Triangles MakeTorus(const Data& data, const ShapeOptions& options) {
    const auto size = Read<Vec2>(data);
    return Shapes::Torus(size.x, size.y, options.Sides(), options.arc);
}

Triangles MakeShadow(const Data& data, const ShapeOptions& options) {
    constexpr Vec3 Ink{0.08f, 0.09f, 0.22f};
    constexpr float Darkness = 0.3f;
    constexpr float Lift = 0.02f;
    const auto radii = Read<Vec2>(data);
    // The disc is made with radius 1, dark up to 0.55 of the way and clear at the rim; the loop
    // below stretches it to the two radii.
    Triangles triangles = Shapes::FadingDisc({{0, Darkness}, {0.55f, Darkness}, {1, 0}}, options.sides.value_or(10));
    for (Vertex& vertex : triangles) {
        // The disc stands upright, so its y becomes z to lay it down facing up. The lift keeps it
        // from lying in the same plane as ground at height 0.
        vertex.position = {vertex.position.x * radii.x, Lift, vertex.position.y * radii.y};
        vertex.color = {Ink, vertex.color.a};
    }
    return triangles;
}

// A list gives the radius of the bright middle and that of the rim: [1, 3] is full up to 1, 0.3 at
// 2 and gone at 3. A single number gives the rim alone, and the fading starts at the centre.
Triangles MakeHalo(const Data& data, const ShapeOptions& options) {
    const auto radii = Read<Vec2>(data);
    const float inner = data.IsList() ? radii.x : 0;
    // The bend halfway out softens the rim.
    return Shapes::FadingDisc({{0, 1}, {inner, 1}, {Lerp(inner, radii.y, 0.5f), 0.3f}, {radii.y, 0}},
                              options.sides.value_or(24));
}

// The makers share one signature, so that lambdas without captures can stand beside functions in a
// constant table. A new shape needs only a row there.
struct ShapeKind {
    std::string_view key;
    Triangles (*make)(const Data& data, const ShapeOptions& options);
};

constexpr ShapeKind ShapeKinds[] = {
    {"box", [](auto& data, auto& options) { return Shapes::Box(Read<Vec3>(data), options.bevel); }},
    {"block", MakeBlock},
    {"cylinder", MakeCylinder},
    {"cone", MakeCone},
    {"dome", [](auto& data, auto& options) { return Shapes::Globe(data.AsFloat(), options.Sides(), 0); }},
    {"sphere", [](auto& data, auto& options) { return Shapes::Globe(data.AsFloat(), options.Sides()); }},
    {"torus", MakeTorus},
    {"lathe", [](auto& data, auto& options) { return Turned(ReadAtLeast<Vec2>(2, data), options); }},
    {"rock", [](auto& data, auto& options) { return Shapes::Icosphere(data.AsFloat(), std::min(options.detail, 4)); }},
    {"extrude", [](auto& data, auto& options) { return Shapes::Extrusion(ReadAtLeast<Vec2>(3, data), options.depth); }},
    {"beam", [](auto& data, auto& options) { return Shapes::Beam(ReadAtLeast<Vec3>(2, data), options.width); }},
    {"plane", [](auto& data, auto& options) { return Shapes::Plane(Read<Vec2>(data), options.sides.value_or(1)); }},
    {"quad", [](auto& data, auto&) { return Shapes::Quad(Read<Vec2>(data)); }},
    {"shadow", MakeShadow},
    {"halo", MakeHalo},
};

// Options are read before any shape, since a maker uses them at once. The result stays empty for a
// part that only groups others or places a model.
Triangles DescribeShape(Fields& fields) {
    ShapeOptions options;
    fields.Optional("sides", options.sides);
    fields.Optional("detail", options.detail);
    fields.Optional("arc", options.arc);
    fields.Optional("open", options.isOpen);
    fields.Optional("bevel", options.bevel);
    fields.Optional("depth", options.depth);
    fields.Optional("width", options.width);

    Triangles shape;
    for (const ShapeKind& kind : ShapeKinds) {
        Data data;
        fields.Optional(kind.key, data);
        if (data.IsNull()) {
            continue;
        }
        // Triangles from an earlier key show that the part already has a shape.
        if (!shape.empty()) {
            data.Fail("a part has only one shape");
        }
        shape = kind.make(data, options);
    }
    return shape;
}

} // namespace

// A '#' or one of the three fixed words is parsed at once, so those words are never looked up
// among the named colours. Other text is kept as a name, along with its data, so that a failed
// lookup can be reported against it later.
PartColor PartColor::FromData(const Data& data) {
    const std::string& text = data.AsText();
    if (text.starts_with('#') || text == "white" || text == "black" || text == "clear") {
        return {.value = Color::Parse(text)};
    }
    return {.name = text, .source = data};
}

Color PartColor::In(const NamedColors& colors) const {
    if (name.empty()) {
        return value;
    }
    const auto found = colors.find(name);
    if (found == colors.end()) {
        // The dereference below relies on Fail not returning.
        source.Fail(fmt::format("no colour is named '{}'", name));
    }
    return found->second;
}

void PartFade::Describe(Fields& fields) {
    fields.Optional("to", to);
    // The key that names the axis also holds the range: "z": [0, 2] gives axis 2 and fades from 0
    // to 2. With both x and z present x wins, and with neither the range is read from y.
    axis = fields.Has("x") ? 0 : fields.Has("z") ? 2 : 1;
    fields(std::string_view("xyz").substr(static_cast<std::size_t>(axis), 1), range);
}

void PartPatch::Describe(Fields& fields) {
    fields("color", color);
    fields.Optional("cover", cover);
    fields.Optional("size", size);
    fields.Optional("raise", raise);
    fields.Optional("seed", seed);
}

void PartRepeat::Describe(Fields& fields) {
    fields("count", count);
    fields.Optional("step", step);
    fields.Optional("turn", turn);
}

void PartScatter::Describe(Fields& fields) {
    fields("count", count);
    fields.Optional("area", area);
    fields.Optional("sphere", sphere);
    fields.Optional("scale", scale);
    fields.Optional("spin", spin);
    fields.Optional("avoid", avoid);
    fields.Optional("seed", seed);
}

// Shape, model and parts don't exclude one another; BuildPart joins whatever is given. Inner parts
// are read by this same method, to whatever depth the data nests.
void ModelPart::Describe(Fields& fields) {
    shape = DescribeShape(fields);
    fields.Optional("model", model);
    fields.Optional("parts", parts);

    fields.Optional("colors", colors);
    fields.Optional("color", color);
    fields.Optional("shade", shade);
    fields.Optional("glow", glow);
    fields.Optional("fade", fade);
    fields.Optional("patches", patches);
    fields.Optional("jitter", jitter);
    fields.Optional("vary", vary);
    fields.Optional("seed", seed);
    fields.Optional("textured", isTextured);
    fields.Optional("swatch", swatch);

    fields.Optional("at", at);
    fields.Optional("rot", rotation);
    fields.Optional("scale", scale);
    fields.Optional("mirror", mirror);
    fields.Optional("repeat", repeat);
    fields.Optional("scatter", scatter);
}

} // namespace Engine
