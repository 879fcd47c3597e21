#pragma once

#include "engine/scene/SceneObject.h"

/// What an edge indicator needs of the thing that it points at.
class INotifiableActor {
public:
    virtual ~INotifiableActor() = default;

    virtual Engine::Ref<Engine::SceneObject> LowerPivot() const = 0;
    virtual Engine::Ref<Engine::SceneObject> ReferencePivot() const = 0;
    virtual Engine::Ref<Engine::SceneObject> UpperPivot() const = 0;
    /// Whether the target is gone.
    virtual bool IsNull() const = 0;
};
