#pragma once

#include "store/shop/BasePurchasable.h"

namespace Engine {
class Label;
}

/// The piggy bank as something on sale. The entry in the shop only leads to its scene; those in that scene and in the
/// offer screen buy it.
class PiggyBankIAP final : public BasePurchasable {
public:
    /// A smaller multiplier is not worth a tag.
    static constexpr int MULTIPLIER_THRESHOLD = 2;

    void Setup(IAPSource source);
    int GetValueMultiplier() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnClick() override;

    void Refresh();

    Engine::Ref<Engine::Label> price;
    Engine::Ref<Engine::Label> reward;
    Engine::Ref<Engine::Label> valueMultiplier;
    Engine::Ref<Engine::SceneObject> piggyIcon;
    Engine::Ref<Engine::SceneObject> valueMultiplierContainer;
    bool isSceneButton = false;

    Engine::RoutineHandle sceneLoading;
};
