#include "engine/animation/Animator.h"
#include "engine/render/Collider.h"

namespace {

/// Lets a trigger switch a flag of the animator on this object.
class AnimatorParameterBool final : public Engine::Component {
public:
    void ParameterSetBool(const std::string& name, bool value) const { Get<Engine::Animator>()->SetBool(name, value); }
};

/// The listeners that a template binds to one of a trigger's events.
using XYEvent = std::vector<Engine::Ref<AnimatorParameterBool>>;

/// Sets an animator flag when something enters the trigger volume on its object, and clears it when that leaves.
class CallAnimOnTrigger final : public Engine::Component, public Engine::TriggerHandler {
    void Describe(Engine::Fields& fields) override {
        fields("parameterName", parameterName);
        fields.Optional("onTriggerEnter", onTriggerEnter);
        fields.Optional("onTriggerExit", onTriggerExit);
    }

    void OnTriggerEnter() override { Raise(onTriggerEnter, true); }
    void OnTriggerExit() override { Raise(onTriggerExit, false); }

    void Raise(const XYEvent& listeners, bool value) const {
        for (const auto& listener : listeners) {
            listener->ParameterSetBool(parameterName, value);
        }
    }

    std::string parameterName;
    XYEvent onTriggerEnter;
    XYEvent onTriggerExit;
};

} // namespace

ENGINE_REGISTER(AnimatorParameterBool);
ENGINE_REGISTER(CallAnimOnTrigger);
