/*
 * Holds each resource's chain of goals, finds the goal for a level by wrapping around the list,
 * and works out how much the earlier goals took. GetById lets no resource with an empty list
 * through, because the wrapping divides by the list's size.
 */
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"

void ArtifactResourceGoal::ApplyReward() const {
    // A reward with both a currency and an item pays the currency alone, and one with no part set
    // pays nothing.
    if (reward.Currency().HasValue()) {
        reward.Currency().ApplyReward(CurrencyEarnSource::Artifact);
    } else if (reward.Item().HasValue()) {
        reward.Item().ApplyItemReward();
    } else if (reward.DropTable().HasValue()) {
        reward.DropTable().ApplyDropTableReward();
    }
}

void ArtifactResourceGoal::Describe(Engine::Fields& fields) {
    fields("goalValue", goalValue);
    fields("reward", reward);
}

const ArtifactResourceGoal& ArtifactResourceObjective::GetByLevel(int level) const {
    return goals.at(static_cast<std::size_t>(level) % goals.size());
}

int ArtifactResourceObjective::GetGoalSum(int level) const {
    // With goals of 10, 20 and 30, level 4 has wrapped once and sums to 10 + 20 + 30 + 10 = 70.
    int sum = 0;
    for (int claimed = 0; claimed < level; ++claimed) {
        sum += GetByLevel(claimed).goalValue;
    }
    return sum;
}

void ArtifactResourceObjective::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("constructionGoal", constructionGoal);
    fields("goals", goals);
}

const ArtifactResourceObjective& ArtifactObjectivesDatabase::GetById(ArtifactResource resource) const {
    const auto found = std::ranges::find(ArtifactObjectives(), resource, &ArtifactResourceObjective::id);
    if (found == ArtifactObjectives().end() || found->goals.empty()) {
        throw Engine::InvalidOperation("No goals are listed for the resource " + Engine::EnumName(resource));
    }
    return *found;
}
