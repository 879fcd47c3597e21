#include "foundation/routines/CoroutineRunner.h"

#include "engine/scene/Scenes.h"

ENGINE_REGISTER(CoroutineRunner);

CoroutineRunner& CoroutineRunner::Instance() {
    static Engine::Ref<CoroutineRunner> instance;
    if (!instance) {
        instance =
            Engine::SceneObject::Create("Coroutine Runner", &Engine::Scenes::Persistent())->Add<CoroutineRunner>();
    }
    return *instance;
}
