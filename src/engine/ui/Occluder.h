#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Beside an image on an overlay canvas whose sliced sprite is opaque between its borders, such as a popup's panel:
/// the world behind that middle cannot show, so the cameras leave it undrawn. The overlays come after the world, so
/// the picture stays the same. It hides nothing while the image is faded, tinted see-through, partly filled or turned.
class Occluder final : public Component {
public:
    /// In whole screen pixels, from the bottom left, of those on the screen now.
    static const std::vector<Rect>& HiddenAreas();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    Rect HiddenArea() const;
};

} // namespace Engine
