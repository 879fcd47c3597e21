#pragma once

#include "foundation/data/GenericJSONDatabase.h"
#include "gamedata/ids/ArtifactResource.h"
#include "rewards/models/RewardModels.h"

/// One step of a resource's chain of goals.
struct ArtifactResourceGoal {
    /// Grants one part of the reward: the currency, failing that the item, failing that the drop table.
    void ApplyReward() const;
    void Describe(Engine::Fields& fields);

    /// Counted from the end of the goal before.
    int goalValue = 0;
    GenericRewardModel reward;
};

/// The goals of one resource. The chain never ends: after the last goal comes the first again. A level is the number of
/// goals claimed so far.
struct ArtifactResourceObjective {
    const ArtifactResourceGoal& GetByLevel(int level) const;
    /// What the goals before this level took.
    int GetGoalSum(int level) const;
    int GetCurrentProgress(int total, int level) const { return total - GetGoalSum(level); }
    void Describe(Engine::Fields& fields);

    ArtifactResource id = ArtifactResource::Water;
    int constructionGoal = 0;
    std::vector<ArtifactResourceGoal> goals;
};

struct ArtifactResourceObjectiveCollection {
    void Describe(Engine::Fields& fields) { fields("artifactObjectives", artifactObjectives); }

    std::vector<ArtifactResourceObjective> artifactObjectives;
};

class ArtifactObjectivesDatabase final
    : public GenericJSONDatabase<ArtifactObjectivesDatabase, ArtifactResourceObjectiveCollection> {
public:
    static constexpr std::string_view Path = "ArtifactObjectives";

    const std::vector<ArtifactResourceObjective>& ArtifactObjectives() const { return Collection().artifactObjectives; }
    /// Throws InvalidOperation for a resource that has no goals.
    const ArtifactResourceObjective& GetById(ArtifactResource resource) const;
};
