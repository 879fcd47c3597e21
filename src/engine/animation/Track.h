#pragma once

#include "engine/core/Data.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"

namespace Engine {

/// The values that one property of one object takes during a clip.
class Track {
public:
    enum class Property { Position, Offset, Rotation, Scale, Active, OfComponent };

    /// `newPath` leads from the animator's object; `name` is "scale", "rotation.y" or "Image.alpha".
    Track(std::string newPath, const std::string& name, const Data& data, Easing clipEasing);

    /// The last key's time, or 0 for a list, which takes its times from the clip.
    float End() const { return isSpreadEvenly ? 0 : keys.back().time; }
    bool IsSpreadEvenly() const { return isSpreadEvenly; }
    bool DrivesAxis(int index) const { return !axis || *axis == index; }
    /// Writes the axes that the track drives, and leaves the others.
    void Sample(float time, float clipLength, Vec4& value) const;

    std::string path;
    Property property = Property::Position;
    std::string componentName;
    std::string propertyName;
    /// For naming the file and line of a fault.
    Data source;

private:
    struct Key {
        float time;
        Vec4 value;
        /// Of the way here from the key before.
        Easing easing;
    };

    void ReadName(const std::string& name);
    void ReadKeys(Easing easing);

    std::optional<int> axis;
    std::vector<Key> keys;
    bool isSpreadEvenly = false;
};

} // namespace Engine
