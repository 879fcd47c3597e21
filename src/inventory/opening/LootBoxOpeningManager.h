#pragma once

#include "engine/scene/Component.h"
#include "inventory/ItemCounts.h"

#include <string>

namespace Engine {
class Animator;
class Button;
class Label;
} // namespace Engine

class CardContainer;
class ConsolidatedRewards;

/// The ceremony of the loot-box scene: the box lands and bursts open, each tap reveals one prize on a card, and at the
/// end all prizes are shown together.
class LootBoxOpeningManager final : public Engine::Component {
public:
    Engine::Event<> OnSceneStart;
    Engine::Event<> OnPrizeOverview;
    Engine::Event<> OnSceneEnd;

    /// Under the box's name when the title is empty.
    void Play(const std::string& lootBoxId, RewardMap rewards, const std::string& title = {});

private:
    static constexpr float FIRST_OPENING_TIME = 1.5f;
    static constexpr float SEQUENTIAL_OPENING_TIME = 0.05f;
    static constexpr float OPEN_NEXT_PAUSE = 0.05f;
    static constexpr const char* REMAINING_CARDS_TEXT = "{0}/{1}";
    static constexpr const char* LOOTBOX_ANIMATOR_REOPEN_TRIGGER = "reopen";

    enum class TapAction { Nothing, NextReward, Leave };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void PlaceBox(const std::string& lootBoxId);
    void HandleTap();
    void SetTapAction(TapAction action);
    void GetNextReward();
    Engine::Routine ShowCard(ItemCount reward, float delay);
    Engine::Routine ShowConsolidatedRewards();

    Engine::Ref<Engine::Button> clickArea;
    Engine::Ref<Engine::SceneObject> lootBoxParent;
    Engine::Ref<Engine::Label> lootBoxName;
    Engine::Ref<Engine::SceneObject> remainingCardsContainer;
    Engine::Ref<Engine::Label> remainingCards;
    Engine::Ref<Engine::SceneObject> tapHint;
    Engine::Ref<CardContainer> cardContainer;

    Engine::Ref<Engine::Animator> lootBoxAnimator;
    Engine::Ref<ConsolidatedRewards> consolidatedRewards;
    RewardMap rewardItems;
    std::size_t rewardsObtained = 0;
    TapAction tapAction = TapAction::Nothing;
};
