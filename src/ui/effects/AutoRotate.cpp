/*
 * Two ways to turn an object: AutoRotate adds a small turn to the present rotation each frame,
 * while AdvancedAutoRotate replaces the rotation outright.
 */
#include "ui/effects/AutoRotate.h"

ENGINE_REGISTER(AutoRotate);
ENGINE_REGISTER(AdvancedAutoRotate);

void AutoRotate::Describe(Engine::Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("rotateX", axes.x);
    fields.Optional("rotateY", axes.y);
    fields.Optional("rotateZ", axes.z);
}

void AutoRotate::Tick() {
    Object().Rotate(-Engine::Vec3(axes) * Engine::Time::Delta() * speed);
}

void AdvancedAutoRotate::Describe(Engine::Fields& fields) {
    AutoRotate::Describe(fields);
    fields.Optional("curveX", curveX);
    fields.Optional("curveY", curveY);
    fields.Optional("curveZ", curveZ);
}

void AdvancedAutoRotate::Tick() {
    const auto now = static_cast<float>(Engine::Time::Now());
    // Speed scales the curve here: 20 with a curve value of 0.5 gives 10 degrees. Axes not chosen
    // are set to 0.
    Object().SetLocalEuler(Engine::Vec3(axes) * speed *
                           Engine::Vec3(curveX.Evaluate(now), curveY.Evaluate(now), curveZ.Evaluate(now)));
}
