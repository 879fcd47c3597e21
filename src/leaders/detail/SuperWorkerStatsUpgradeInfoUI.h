#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// A row of the level-up screen, which slides in and counts a bonus up from its old value to its new one.
class SuperWorkerStatsUpgradeInfoUI : public Engine::Component {
public:
    static constexpr std::string_view ANIM_STATE_NAME_MOVE = "StatsShowAnim";
    static constexpr std::string_view BOUNCE_TRIGGER = "StartBouncing";

    /// Shows or hides the row together with the slot that it slides into.
    void SetShown(bool shown);
    /// Ends when the row has come to its final value.
    Engine::Routine StartStatsBounceRoutine(float initial, float final, bool hideIncrease);
    void EndAnimation();
    /// The steps of the latest count.
    int TimesIncreased() const { return timesIncreased; }

protected:
    /// A value as the decimal number that its float stands for, in whole billionths. The float is first cut to its
    /// seven significant digits, so 0.10 to 0.13 is exactly three steps and 12.3 s to 27.3 s exactly fifteen.
    using Decimal = std::int64_t;
    static constexpr Decimal One = 1'000'000'000;

    /// In whole percent.
    virtual std::string FormatValue(Decimal value) const;
    /// One step for each percentage point.
    virtual int GetTimesIncreased(Decimal increase, bool hideIncrease) const;

private:
    /// Cut to the float's seven significant digits, as a decimal number made from it would be.
    static Decimal ToDecimal(float value);

    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;

    Engine::Ref<Engine::Label> currentValueText;
    Engine::Ref<Engine::Label> increaseText;
    Decimal finalValue = 0;
    int timesIncreased = 0;
    bool isInPosition = false;
    bool isReadyToBounce = false;
};

class StatsUpgradeInfoProduction final : public SuperWorkerStatsUpgradeInfoUI {};

class StatsUpgradeInfoWorkCycle final : public SuperWorkerStatsUpgradeInfoUI {};

class StatsUpgradeInfoCost final : public SuperWorkerStatsUpgradeInfoUI {
private:
    std::string FormatValue(Decimal value) const override;
};

/// Counts seconds.
class StatsUpgradeInfoDuration final : public SuperWorkerStatsUpgradeInfoUI {
private:
    std::string FormatValue(Decimal value) const override;
    int GetTimesIncreased(Decimal increase, bool) const override { return static_cast<int>(increase / One); }
};
