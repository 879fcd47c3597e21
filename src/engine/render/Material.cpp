/*
 * Describes a surface's fields and works out how far its texture has scrolled.
 */
#include "engine/render/Material.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace Engine {

ENGINE_REGISTER(Material);

const Material& Material::Default() {
    static const Material plain;
    return plain;
}

void Material::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("tint", tint);
    fields.Optional("texture", texture);
    fields.Optional("textureScale", textureScale);
    fields.Optional("textureOffset", textureOffset);
    fields.Optional("scroll", scroll);
    fields.Optional("blend", blend);
    fields.Optional("unlit", isUnlit);
    fields.Optional("fog", isFogged);
    fields.Optional("doubleSided", isDoubleSided);
    fields.Optional("greyscale", isGreyscale);
}

// Only the scroll's fraction is kept: 0.25 a second comes to 2.5 after ten seconds, so 0.5 is
// added to the offset.
Vec4 Material::TextureTransform() const {
    // Wrapped as a double, so that it is still smooth after days.
    return {textureScale, textureOffset + Vec2(glm::fract(glm::dvec2(scroll) * Time::Now()))};
}

} // namespace Engine
