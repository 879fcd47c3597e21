#pragma once

#include "engine/scene/Component.h"
#include "inventory/ItemCounts.h"

#include <vector>

class CardContainer;
class RewardCard;

/// The overview that ends an opening: a small card for each prize, dealt one after another.
class ConsolidatedRewards final : public Engine::Component {
public:
    void Setup(const RewardMap& rewards);
    void Show();

    /// The seconds from Show() until every card has settled.
    float Interval() const { return static_cast<float>(cards.size()) * BASE_INTERVAL + ENDING_TIME; }

private:
    static constexpr float BASE_INTERVAL = 0.1f;
    static constexpr float ENDING_TIME = 0.5f;

    void Describe(Engine::Fields& fields) override;
    Engine::Routine DealCards();
    void ScaleToFit();

    Engine::Ref<CardContainer> cardContainer;
    std::vector<Engine::Ref<RewardCard>> cards;
};
