#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/SvgDocument.h"

namespace Engine {

/// A drawing under assets/Sprites, in any palettes: Load<Sprite>("Kit/Button@green"). It becomes pixels only when it
/// is drawn, at the size that it is drawn.
class Sprite final : public Asset {
public:
    explicit Sprite(SvgDocument newDocument) : document(std::move(newDocument)) {}
    static std::unique_ptr<Sprite> LoadFrom(const std::string& path);

    /// In design pixels.
    Vec2 Size() const { return document.Size(); }
    /// The edges that do not stretch.
    const Margins& Border() const { return document.Border(); }
    bool IsSliced() const { return Border() != Margins{}; }
    const SvgDocument& Document() const { return document; }

private:
    SvgDocument document;
};

} // namespace Engine
