#include "engine/scene/Component.h"
#include "foundation/Collections.h"

namespace {

/// Shows up to `max` of its objects, drawn at random, and hides the rest. One may be drawn twice.
class RandomShow final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields.Optional("max", max);
        fields("objects", objects);
    }

    void OnCreate() override {
        for (const auto& object : objects) {
            object->SetActive(false);
        }
        for (int draw = 0; draw < max; ++draw) {
            EnumerableExtensions::Random(objects)->SetActive(true);
        }
    }

    int max = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
};

} // namespace

ENGINE_REGISTER(RandomShow);
