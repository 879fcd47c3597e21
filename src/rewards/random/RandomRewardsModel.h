#pragma once

#include "engine/core/Fields.h"

/// The pool from which a random reward's prize is drawn.
enum class PrizeTier { Free = -2, Low = -1, Default = 0, High = 1 };

inline Engine::EnumTable<PrizeTier> NamesOf(PrizeTier) {
    using enum PrizeTier;
    return {{Free, "Free"}, {Low, "Low"}, {Default, "Default"}, {High, "High"}};
}

/// What the player did with an offered reward. Every claim counts as Watch, however it was paid for.
enum class RandomRewardAction { Dismiss = 0, Watch = 1 };

inline Engine::EnumTable<RandomRewardAction> NamesOf(RandomRewardAction) {
    using enum RandomRewardAction;
    return {{Dismiss, "Dismiss"}, {Watch, "Watch"}};
}

/// The saved history by which the random rewards choose their next prize pool.
struct RandomRewardsModel {
    void Describe(Engine::Fields& fields) {
        fields("iteration", iteration);
        fields("prizeTier", prizeTier);
        fields("lastAction", lastAction);
        fields("streak", streak);
    }

    /// The rewards claimed or dismissed so far.
    int iteration = 0;
    PrizeTier prizeTier = PrizeTier::Default;
    RandomRewardAction lastAction = RandomRewardAction::Dismiss;
    /// How many actions in a row before the last one were the same as it.
    int streak = 0;
};
