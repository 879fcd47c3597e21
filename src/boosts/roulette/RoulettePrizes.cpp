/*
 * Turns the reward data of a slice into a prize object, and holds what differs between the kinds
 * of prize: amount text, group key and payout. The slice's reward model chooses between its
 * generic reward and its multiplier, wraps a copy in the matching prize class on first request and
 * then keeps handing out that object. For currencies, items and multipliers, ApplyReward takes the
 * amount from the caller, so a sum of several wins can be paid at once.
 */
#include "boosts/roulette/RoulettePrizes.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/Format.h"
#include "foundation/text/TimeFormatter.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "research/ResearchInfo.h"

const Engine::Sprite* MultiplierRewardModel::GetIcon() const {
    throw Engine::InvalidOperation("A multiplier has no icon");
}

Engine::Ref<BaseSpriteContainer> MultiplierRewardModel::GetSpriteContainer() const {
    throw Engine::InvalidOperation("A multiplier has no icon");
}

void MultiplierRewardModel::Describe(Engine::Fields& fields) {
    fields("value", value);
    fields("duration", duration);
}

std::string RouletteCurrency::GetAmountText() const {
    return Engine::Format(GetAmountTextFormat(), rewardModel.GetAmountText());
}

CurrencyEarnSource RouletteCurrency::Source() const {
    switch (Type()) {
    case CurrencyType::Soft:
    case CurrencyType::Hard: return CurrencyEarnSource::Roulette;
    case CurrencyType::Ad: return CurrencyEarnSource::IncomeBoost;
    default: return CurrencyEarnSource::Unknown;
    }
}

std::string RouletteItem::AnalyticsId() const {
    return rewardModel.CatalogItem().itemClass;
}

std::string RouletteItem::GetAmountText() const {
    return Engine::Format(GetAmountTextFormat(), Amount());
}

void RouletteItem::ApplyReward(int count) const {
    if (rewardModel.CatalogItem().itemClass != ItemClasses::LootBox) {
        ItemRewardModel::ApplyItemReward(rewardModel.Id(), count);
        return;
    }
    // Three boxes make three calls with a count of 1, while three of another item make one call
    // with 3. A count of 0 grants no box.
    for (int box = 0; box < count; ++box) {
        ItemRewardModel::ApplyItemReward(rewardModel.Id(), 1);
    }
}

std::string RouletteDropTable::GroupingId() const {
    // The key is the table's type, not its id, so different tables of one type are added up
    // together.
    switch (rewardModel.Type()) {
    case DropTableType::SuperWorker: return "SuperWorker";
    case DropTableType::IncomeBoost: return "IncomeBoost";
    default: return "Generic";
    }
}

std::string RouletteDropTable::GetAmountText() const {
    return Engine::Format(GetAmountTextFormat(), rewardModel.Amount());
}

std::string RouletteMultiplier::GroupingId() const {
    // Only the duration counts: 2x and 3x for 600 seconds fall into one group, while 2x for 300
    // seconds forms another.
    return Engine::Format("{0}", Duration());
}

std::string RouletteMultiplier::GetAmountText() const {
    return Engine::Format(GetAmountTextFormat(), Value());
}

int RouletteMultiplier::Value() const {
    // The bonus is read at each call, so the result can change while the prize lives. A slice of 2
    // with a bonus of 1 shows "3x". A game session must exist.
    return rewardModel.Value() + GameSession::Current()->GlobalResearches().GearOfFortuneModifier();
}

std::string RouletteMultiplier::DurationText() const {
    return TimeFormatter::FormatSingleUnit(Duration());
}

void RouletteMultiplier::ApplyReward(int value) const {
    const auto multiplier = static_cast<float>(value);
    IncomeBoostManager::Current().ActivateGlobalBoost(IncomeBoostCatalog::RouletteBoost, multiplier, Duration());
    ItemEarnedFeedback::Current().ShowMultiplier(IncomeBoostCatalog::RouletteBoost, multiplier);
}

const IRewardModel& BoostRouletteRewardModel::Reward() const {
    const IRewardModel& generic = GenericRewardModel::Reward();
    // The multiplier is the fallback even when its own value is zero, so callers get a valid
    // reference in either case.
    return generic.HasValue() ? generic : multiplier;
}

const std::shared_ptr<const IRoulettePrize>& BoostRouletteRewardModel::RouletteReward() const {
    if (!rouletteReward) {
        // Keeping the object also keeps the ids that a drop table has drawn, so repeated calls
        // agree on the prize.
        rouletteReward = MakePrize();
    }
    return rouletteReward;
}

std::shared_ptr<const IRoulettePrize> BoostRouletteRewardModel::MakePrize() const {
    const IRewardModel* reward = &Reward();
    // Compares addresses, not contents. This works because Reward() returns a reference to the
    // member itself; a copy would match none of the tests and end up as a multiplier.
    if (reward == &Item()) {
        return std::make_shared<RouletteItem>(Item());
    }
    if (reward == &Currency()) {
        return std::make_shared<RouletteCurrency>(Currency());
    }
    if (reward == &DropTable()) {
        return std::make_shared<RouletteDropTable>(DropTable());
    }
    return std::make_shared<RouletteMultiplier>(multiplier);
}

void BoostRouletteRewardModel::Describe(Engine::Fields& fields) {
    GenericRewardModel::Describe(fields);
    fields("multiplier", multiplier);
}
