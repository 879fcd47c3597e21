#pragma once

/// A height at which a MagneticCameraDrag comes to rest.
class ICameraMagnet {
public:
    virtual ~ICameraMagnet() = default;

    virtual float Y() const = 0;
    /// The depth at which the length of a drag is judged.
    virtual float Z() const = 0;
    /// The magnet became, or stopped being, the camera's current one.
    virtual void OnActive() = 0;
    virtual void OnInactive() = 0;
};
