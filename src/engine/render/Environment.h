#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The sky behind a camera's picture and the light in it.
struct Atmosphere {
    void Describe(Fields& fields);
    /// The sky a fraction of the way from its top to its bottom, for a camera at some height.
    Color SkyAt(float fraction, float cameraHeight) const;

    std::vector<Color> sky{Color::Black()};
    bool endsAtHorizon = false;
    std::vector<Color> spaceSky;
    Vec2 spaceHeights{100, 300};

    /// The way that the light travels.
    Vec3 lightDirection{0.5f, -0.62f, 0.6f};
    Color lightColor{0.46f, 0.42f, 0.34f};
    Color ambientSky{0.74f, 0.77f, 0.88f};
    Color ambientGround{0.58f, 0.56f, 0.68f};
};

/// Linear fog, by depth in front of the camera.
struct Fog {
    bool isOn = false;
    Color color;
    float start = 10;
    float end = 200;
};

Fog& SceneFog();

/// Lends its atmosphere to every camera that sees its layer. The one activated last wins. With `fog`, it also turns the
/// scene's fog on while it is active.
class Environment final : public Component {
public:
    /// Null when there is none on these layers.
    static const Atmosphere* Find(LayerMask layers);

private:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Atmosphere atmosphere;
    Fog fog;
};

} // namespace Engine
