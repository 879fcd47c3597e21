/*
 * Loads a label's material from YAML and names the fields that make it up.
 */
#include "engine/text/TextStyle.h"

#include "engine/scene/Registry.h"

namespace Engine {

ENGINE_REGISTER(TextStyle);

std::unique_ptr<TextStyle> TextStyle::LoadFrom(const std::string& path) {
    const std::string folder = "TextStyles/";
    // "Title" and "TextStyles/Title" lead to the same file.
    const Data* data = Assets::ReadYaml(path.starts_with(folder) ? path : folder + path);
    if (!data) {
        return nullptr;
    }
    auto style = std::make_unique<TextStyle>();
    Fields::Read(*data, {.isAsset = true}, [&style](Fields& fields) {
        // Read and then dropped: the style's type is already settled here, so the value has no
        // effect.
        std::string type;
        fields.Optional("type", type);
        style->Describe(fields);
    });
    return style;
}

void TextStyle::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowColor", shadowColor);
}

} // namespace Engine
