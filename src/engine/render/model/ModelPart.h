#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// A colour as a model writes it: itself, or the name of one.
struct PartColor {
    static PartColor FromData(const Data& data);
    Color In(const NamedColors& colors) const;

    std::string name;
    Color value;
    Data source;
};

struct PartFade {
    void Describe(Fields& fields);

    /// Without one, the shape fades away.
    std::optional<PartColor> to;
    int axis = 1;
    Vec2 range{0, 1};
};

struct PartPatch {
    void Describe(Fields& fields);

    PartColor color;
    float cover = 0.4f;
    Vec3 size{1};
    float raise = 0;
    int seed = 0;
};

struct PartRepeat {
    void Describe(Fields& fields);

    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
};

struct PartScatter {
    void Describe(Fields& fields);

    int count = 1;
    Vec3 area{0};
    std::optional<float> sphere;
    Vec2 scale{1};
    float spin = 360;
    std::optional<Vec4> avoid;
    int seed = 0;
};

/// One node of a model: a shape, another model or a group, with its colouring and the places of its copies.
struct ModelPart {
    void Describe(Fields& fields);

    Triangles shape;
    const Model* model = nullptr;
    std::vector<ModelPart> parts;

    /// With a model these replace its colours; otherwise they are defaults.
    std::map<std::string, PartColor> colors;
    std::optional<PartColor> color;
    float shade = 1;
    float glow = 0;
    std::optional<PartFade> fade;
    std::vector<PartPatch> patches;
    float jitter = 0;
    float vary = 0;
    int seed = 0;
    bool isTextured = false;
    std::optional<int> swatch;

    Vec3 at{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::string mirror;
    PartRepeat repeat;
    std::optional<PartScatter> scatter;
};

/// The triangles of a part and of all its copies, in its parent's space.
Triangles BuildPart(const ModelPart& part, const NamedColors& colors, Color inheritedColor = Color::White());

} // namespace Engine
