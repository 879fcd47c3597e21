#pragma once

#include "foundation/states/ManualStateMachine.h"
#include "inventory/opening/BaseLootBoxState.h"
#include "ui/widgets/SelfContainedUI.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

class LootBox;

/// One of the two looks of the collection's loot-box card.
class LootBoxCardState : public BaseLootBoxState {};

/// Shows the box that a tap opens, and how many are waiting.
class LootBoxCardStateAvailable final : public LootBoxCardState {
public:
    void Setup(const LootBox& lootBox);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OpenLootBox();

    Engine::Ref<Engine::Image> lootBoxSprite;
    Engine::Ref<Engine::Label> lootBoxCount;
};

/// Leads to the shop's boxes.
class LootBoxCardStateUnavailable final : public LootBoxCardState {
private:
    void OnCreate() override;
    void OpenShop();
};

/// The card on the collection screen from which boxes that were left unopened can be opened. While there are any,
/// it moves to the top of its list.
class LootBoxCollectionCard final : public SelfContainedUI {
public:
    void Setup() override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void EvaluateState();

    ManualStateMachine<LootBoxCardState> states;
    int designedIndex = 0;
};
