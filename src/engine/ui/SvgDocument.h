#pragma once

#include "engine/ui/Margins.h"

#include <string>
#include <string_view>

namespace Engine {

struct Bitmap;

/// A sprite's drawing, with its palettes applied and its included parts pasted in.
class SvgDocument {
public:
    /// `name` is a path under assets/Sprites with any palettes: "Kit/Button@green". Throws when a file, a palette or a
    /// placeholder's value is missing.
    explicit SvgDocument(std::string_view name);
    static bool Exists(std::string_view name);

    Vec2 Size() const { return size; }
    const Margins& Border() const { return border; }
    Bitmap Rasterize(Vec2i pixels) const;

private:
    std::string viewBox;
    std::string content;
    Vec2 size{};
    Margins border;
};

} // namespace Engine
