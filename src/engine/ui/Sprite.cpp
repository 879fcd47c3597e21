/*
 * Makes a sprite from an SVG file, or null without one.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::LoadFrom(const std::string& path) {
    return SvgDocument::Exists(path) ? std::make_unique<Sprite>(SvgDocument(path)) : nullptr;
}

} // namespace Engine
