#pragma once

#include "rewards/models/RewardModels.h"

/// An income multiplier for a time, as data describes it. It has no icon: screens show its text.
class MultiplierRewardModel final : public IRewardModel {
public:
    std::string Id() const override { return std::to_string(value); }
    int Amount() const override { return 1; }
    bool HasValue() const override { return value != 0; }
    /// These two throw InvalidOperation.
    const Engine::Sprite* GetIcon() const override;
    Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const override;

    int Value() const { return value; }
    /// In seconds.
    float Duration() const { return duration; }

    void Describe(Engine::Fields& fields);

private:
    int value = 0;
    float duration = 0;
};

/// What one slice of the wheel shows and pays.
class IRoulettePrize {
public:
    virtual ~IRoulettePrize() = default;

    virtual std::string Id() const = 0;
    virtual bool HasValue() const = 0;
    virtual std::string AnalyticsId() const = 0;
    /// Prizes that share it are added up and granted together.
    virtual std::string GroupingId() const = 0;
    virtual std::string GetAmountText() const = 0;
    virtual std::string_view GetAmountTextFormat() const = 0;
    /// These two throw InvalidOperation for a multiplier.
    virtual const Engine::Sprite* GetIcon() const = 0;
    virtual Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const = 0;
    virtual std::string ToString() const = 0;
};

template <class TReward>
class BaseRoulettePrize : public IRoulettePrize {
public:
    explicit BaseRoulettePrize(TReward reward) : rewardModel(std::move(reward)) {}

    std::string Id() const override { return rewardModel.Id(); }
    bool HasValue() const override { return rewardModel.HasValue(); }
    const Engine::Sprite* GetIcon() const override { return rewardModel.GetIcon(); }
    Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const override { return rewardModel.GetSpriteContainer(); }

protected:
    TReward rewardModel;
};

class RouletteCurrency final : public BaseRoulettePrize<CurrencyRewardModel> {
public:
    using BaseRoulettePrize::BaseRoulettePrize;

    std::string AnalyticsId() const override { return Id(); }
    std::string GroupingId() const override { return Id(); }
    std::string GetAmountText() const override;
    std::string_view GetAmountTextFormat() const override { return Type() == CurrencyType::Soft ? "{0}" : "+{0}"; }
    std::string ToString() const override { return "Currency " + GetAmountText(); }

    CurrencyType Type() const { return rewardModel.Type(); }
    /// For coins, seconds of idle income.
    int Amount() const { return rewardModel.Amount(); }
    CurrencyEarnSource Source() const;
    void ApplyReward(const Currency& reward) const { CurrencyRewardModel::ApplyReward(reward, Source()); }
};

class RouletteItem final : public BaseRoulettePrize<ItemRewardModel> {
public:
    using BaseRoulettePrize::BaseRoulettePrize;

    std::string AnalyticsId() const override;
    std::string GroupingId() const override { return Id(); }
    std::string GetAmountText() const override;
    std::string_view GetAmountTextFormat() const override { return "x{0}"; }
    std::string ToString() const override { return "Item " + Id() + " " + GetAmountText(); }

    int Amount() const { return rewardModel.Amount(); }
    /// Boxes are granted one by one, so that each is opened by itself.
    void ApplyReward(int count) const;
};

class RouletteDropTable final : public BaseRoulettePrize<DropTableRewardModel> {
public:
    using BaseRoulettePrize::BaseRoulettePrize;

    std::string AnalyticsId() const override { return "DropTable"; }
    std::string GroupingId() const override;
    std::string GetAmountText() const override;
    std::string_view GetAmountTextFormat() const override { return "x{0}"; }
    std::string ToString() const override { return "DropTable " + Id() + " " + GetAmountText(); }

    /// Item ids, drawn once for the life of the prize.
    const std::vector<std::string>& Prizes() const { return rewardModel.Prizes(); }
    void ApplyReward() const { rewardModel.ApplyDropTableReward(); }
};

class RouletteMultiplier final : public BaseRoulettePrize<MultiplierRewardModel> {
public:
    using BaseRoulettePrize::BaseRoulettePrize;

    std::string AnalyticsId() const override { return "Multiplier"; }
    std::string GroupingId() const override;
    std::string GetAmountText() const override;
    std::string_view GetAmountTextFormat() const override { return "{0}x"; }
    std::string ToString() const override { return "Multiplier " + GetAmountText(); }

    /// With the research bonus of the moment.
    int Value() const;
    float Duration() const { return rewardModel.Duration(); }
    std::string DurationText() const;
    void ApplyReward(int value) const;
};

/// The reward of a slice: any generic one, or else a multiplier.
class BoostRouletteRewardModel final : public GenericRewardModel {
public:
    const IRewardModel& Reward() const override;
    /// Made on first use, and the same from then on.
    const std::shared_ptr<const IRoulettePrize>& RouletteReward() const;

    void Describe(Engine::Fields& fields);

private:
    std::shared_ptr<const IRoulettePrize> MakePrize() const;

    MultiplierRewardModel multiplier;
    mutable std::shared_ptr<const IRoulettePrize> rouletteReward;
};
