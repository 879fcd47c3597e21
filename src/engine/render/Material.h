#pragma once

#include "engine/render/Texture.h"

namespace Engine {

enum class Blend { Opaque, Alpha, Additive };

inline EnumTable<Blend> NamesOf(Blend) {
    return {{Blend::Opaque, "opaque"}, {Blend::Alpha, "alpha"}, {Blend::Additive, "additive"}};
}

/// How a surface looks beyond its own colours. A loaded material is shared: a change shows wherever it is used.
class Material final : public Asset {
public:
    /// What a renderer without a material is drawn with.
    static const Material& Default();

    void Describe(Fields& fields) override;

    /// The one that it was given, or else its file's.
    std::string_view Name() const { return name.empty() ? Asset::Name() : name; }
    /// The texture's scale in x and y, and in z and w its offset, as far as it has scrolled by now.
    Vec4 TextureTransform() const;

    Color tint;
    const Texture* texture = nullptr;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    Vec2 scroll{0};
    Blend blend = Blend::Opaque;
    bool isUnlit = false;
    bool isFogged = true;
    bool isDoubleSided = false;
    bool isGreyscale = false;

private:
    std::string name;
};

} // namespace Engine
