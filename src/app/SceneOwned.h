#pragma once

#include "engine/scene/Component.h"

/// Lets a scene object own a plain object, which then lasts until every removal hook of that tree has run.
template <class T>
class SceneOwned final : public Engine::Component {
public:
    template <class... Args>
    static T& AddTo(Engine::SceneObject& owner, Args&&... args) {
        return owner.Add<SceneOwned>(std::forward<Args>(args)...)->value;
    }

    template <class... Args>
    explicit SceneOwned(Args&&... args) : value(std::forward<Args>(args)...) {}

private:
    T value;
};
