/*
 * Sums like prizes into one running total per group and pays that total in a single grant. The
 * factory picks a class by the prize's concrete type and hands it the first prize, which supplies
 * the icon, the text format and the payout. That prize is not counted yet: the caller must pass it
 * to Add as well, before reading the texts or calling ApplyRewards.
 */
#include "boosts/roulette/RoulettePrizeInstance.h"

#include "boosts/roulette/RoulettePrizes.h"
#include "engine/core/Format.h"

namespace {

template <class TPrize>
class BasePrizeInstance : public IRoulettePrizeInstance {
public:
    explicit BasePrizeInstance(std::shared_ptr<const TPrize> firstPrize) : first(std::move(firstPrize)) {}

    const TPrize& Prize() const final { return *first; }
    // The cast to a reference throws std::bad_cast for a prize of another class. It checks the
    // class alone, so matching the GroupingId is up to the caller.
    void Add(const IRoulettePrize& prize) final { Stack(dynamic_cast<const TPrize&>(prize)); }

protected:
    virtual void Stack(const TPrize& prize) = 0;

    template <class Amount>
    std::string AmountText(const Amount& amount) const {
        return Engine::Format(first->GetAmountTextFormat(), amount);
    }

private:
    std::shared_ptr<const TPrize> first;
};

class CurrencyPrizeInstance : public BasePrizeInstance<RouletteCurrency> {
public:
    using BasePrizeInstance::BasePrizeInstance;

    std::string Description() const override { return AmountText(stackCount); }
    void ApplyRewards() const override { Prize().ApplyReward(Currency(stackCount, Prize().Type())); }

protected:
    void Stack(const RouletteCurrency& prize) override { stackCount += prize.Amount(); }

    // Units for hard and ad currency, but seconds of income for coins. The coin class below reads
    // it to value the whole sum.
    int stackCount = 0;
};

/// Values its seconds of income at each win, so that it grants exactly what it shows.
class SoftCurrencyPrizeInstance final : public CurrencyPrizeInstance {
public:
    using CurrencyPrizeInstance::CurrencyPrizeInstance;

    std::string Description() const override { return AmountText(currentValue.ToNiceString(true)); }
    void ApplyRewards() const override { Prize().ApplyReward(Currency(currentValue, CurrencyType::Soft)); }

private:
    void Stack(const RouletteCurrency& prize) override {
        CurrencyPrizeInstance::Stack(prize);
        // Values the whole sum again, not just the new prize: after wins of 600 and 300 seconds it
        // is the worth of 900 seconds at the second win. The text and the payout both use this
        // stored number, so income that changes later cannot set them apart.
        currentValue = Currency(stackCount, CurrencyType::Soft).AsAbsolute().Value();
    }

    Number currentValue;
};

class ItemPrizeInstance final : public BasePrizeInstance<RouletteItem> {
public:
    using BasePrizeInstance::BasePrizeInstance;

    std::string Description() const override { return AmountText(stackCount); }
    void ApplyRewards() const override { Prize().ApplyReward(stackCount); }

private:
    void Stack(const RouletteItem& prize) override { stackCount += prize.Amount(); }

    int stackCount = 0;
};

/// Multipliers of one duration become a single boost.
class MultiplierPrizeInstance final : public BasePrizeInstance<RouletteMultiplier> {
public:
    using BasePrizeInstance::BasePrizeInstance;

    std::string Value() const override { return AmountText(amount); }
    std::string Description() const override { return Prize().DurationText(); }
    void ApplyRewards() const override { Prize().ApplyReward(amount); }

private:
    // Value() already contains the research bonus, so each win brings it in again: with a bonus of
    // 1, slices of 2 and 3 add up to 3 + 4 = 7.
    void Stack(const RouletteMultiplier& prize) override { amount += prize.Value(); }

    int amount = 0;
};

/// All draws are presented as one opened box.
class DropTablePrizeInstance final : public BasePrizeInstance<RouletteDropTable> {
public:
    using BasePrizeInstance::BasePrizeInstance;

    std::string Description() const override { return AmountText(prizes.size()); }
    void ApplyRewards() const override { ItemRewardModel::ApplyItemRewardAsLootBox(CountIds(prizes)); }

private:
    void Stack(const RouletteDropTable& prize) override {
        // Tables of one type share a group, so the drawn ids are gathered rather than counted by
        // table. Draws of 2 and 3 ids give the text "x5".
        std::ranges::copy(prize.Prizes(), std::back_inserter(prizes));
    }

    std::vector<std::string> prizes;
};

} // namespace

const Engine::Sprite* IRoulettePrizeInstance::Icon() const {
    return Prize().GetIcon();
}

std::shared_ptr<IRoulettePrizeInstance>
RoulettePrizeInstanceFactory::CreateInstance(const std::shared_ptr<const IRoulettePrize>& prize) {
    // A cast to the wrong class gives null and moves on to the next test. A null prize, or a
    // currency that is not soft, hard or ad, therefore passes them all and ends at the throw.
    if (const auto currency = std::dynamic_pointer_cast<const RouletteCurrency>(prize)) {
        if (currency->Type() == CurrencyType::Soft) {
            return std::make_shared<SoftCurrencyPrizeInstance>(currency);
        }
        if (currency->Type() == CurrencyType::Hard || currency->Type() == CurrencyType::Ad) {
            return std::make_shared<CurrencyPrizeInstance>(currency);
        }
    }
    if (const auto multiplier = std::dynamic_pointer_cast<const RouletteMultiplier>(prize)) {
        return std::make_shared<MultiplierPrizeInstance>(multiplier);
    }
    if (const auto item = std::dynamic_pointer_cast<const RouletteItem>(prize)) {
        return std::make_shared<ItemPrizeInstance>(item);
    }
    if (const auto dropTable = std::dynamic_pointer_cast<const RouletteDropTable>(prize)) {
        return std::make_shared<DropTablePrizeInstance>(dropTable);
    }
    throw Engine::InvalidOperation("The roulette cannot pay this kind of prize");
}
