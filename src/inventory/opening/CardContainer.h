#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "inventory/opening/RewardCard.h"

#include <map>
#include <string>

struct RewardCardDatabaseEntry {
    void Describe(Engine::Fields& fields);

    Engine::Prototype<RewardCard> fullCard;
    Engine::Prototype<RewardCard> resumedCard;
};

/// The card templates for the two kinds of prize that a box can hold.
class RewardCardDatabase final : public Engine::Asset {
public:
    /// Throws InvalidOperation for an item that is neither a leader nor a battery.
    const RewardCardDatabaseEntry& EntryFor(const std::string& itemInstanceId) const;

    void Describe(Engine::Fields& fields) override;

private:
    RewardCardDatabaseEntry superWorkerCard;
    RewardCardDatabaseEntry batteryCard;
};

/// Makes the card that suits a prize, as a child of its own object.
class CardContainer final : public Engine::Component {
public:
    /// One card of each kind serves for all prizes. It is hidden when it is first made.
    Engine::Ref<RewardCard> GetFullCard(const std::string& itemInstanceId);
    /// A new card at each call.
    Engine::Ref<RewardCard> GetResumedCard(const std::string& itemInstanceId);

    void SetChildrenActive(bool active);

private:
    void Describe(Engine::Fields& fields) override { fields("cardDatabase", cardDatabase); }

    const RewardCardDatabase* cardDatabase = nullptr;
    std::map<const RewardCardDatabaseEntry*, Engine::Ref<RewardCard>> fullCards;
};
