#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

/// The base of a component T that exists once and outlives every scene. First use takes the one in a loaded scene, or
/// else makes one, from the template "Singletons/<class>" if there is such. A later copy removes itself.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    static T& Instance() {
        if (!instance) {
            instance = FindOrCreate();
            SingletonComponent& singleton = *instance;
            singleton.Initialize();
        }
        return *instance;
    }

protected:
    /// Runs once, at first use.
    virtual void Initialize() {}

    /// A subclass calls this first.
    void OnCreate() override {
        if (instance && instance.Get() != this) {
            SetActive(false);
            Object().Destroy();
        } else {
            Engine::Scenes::KeepAcrossLoads(Object());
        }
    }

private:
    static Engine::Ref<T> FindOrCreate() {
        if (const Engine::Ref<T> existing = Engine::Scenes::FindFirst<T>()) {
            return existing;
        }
        const std::string name = Engine::TypeName(typeid(T));
        Engine::SceneObject& home = Engine::Scenes::Persistent();
        if (const auto* source = Engine::TryLoad<Engine::Template>("Singletons/" + name)) {
            return Engine::Prototype<T>(*source).Instantiate(&home);
        }
        return Engine::SceneObject::Create(name, &home)->Add<T>();
    }

    static inline Engine::Ref<T> instance;
};
