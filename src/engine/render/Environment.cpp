/*
 * Describes atmospheres and picks the one that a camera sees by its layers. Active environments
 * sit in a live list, which Find walks, while fog takes another path: activation copies it into
 * the one Fog that SceneFog holds for the whole scene.
 */
#include "engine/render/Environment.h"

#include "engine/render/Gradient.h"
#include "engine/scene/LiveList.h"

namespace Engine {

ENGINE_REGISTER(Environment);

void Atmosphere::Describe(Fields& fields) {
    fields.Optional("sky", sky);
    fields.Optional("horizon", endsAtHorizon);
    fields.Optional("spaceSky", spaceSky);
    fields.Optional("spaceHeights", spaceHeights);
    fields.Optional("lightDirection", lightDirection);
    fields.Optional("lightColor", lightColor);
    fields.Optional("ambientSky", ambientSky);
    fields.Optional("ambientGround", ambientGround);
}

Color Atmosphere::SkyAt(float fraction, float cameraHeight) const {
    const Color low = SampleGradient(sky, fraction, Color::Black());
    // The low sky stands in for an empty space sky, so height then changes nothing. With heights
    // 100 and 300, a camera at 200 sees an even mix.
    return Lerp(low, SampleGradient(spaceSky, fraction, low),
                InverseLerp(spaceHeights.x, spaceHeights.y, cameraHeight));
}

const Atmosphere* Environment::Find(LayerMask layers) {
    const Atmosphere* found = nullptr;
    Live<Environment>().ForEach([&](const Environment& environment) {
        if (layers.Contains(environment.Object().GetLayer())) {
            // Later matches overwrite earlier ones. The pointer leads into the component, so it
            // must not outlive it.
            found = &environment.atmosphere;
        }
    });
    return found;
}

void Environment::Describe(Fields& fields) {
    atmosphere.Describe(fields);
    fields.Optional("fog", fog.isOn);
    fields.Optional("fogColor", fog.color);
    fields.Optional("fogStart", fog.start);
    fields.Optional("fogEnd", fog.end);
}

void Environment::OnActivate() {
    Live<Environment>().Add(*this);
    if (fog.isOn) {
        SceneFog() = fog;
    }
}

void Environment::OnDeactivate() {
    Live<Environment>().Remove(*this);
    if (fog.isOn) {
        SceneFog().isOn = false;
    }
}

Fog& SceneFog() {
    static Fog fog;
    return fog;
}

} // namespace Engine
