#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

class GenericRewardModel;

/// What a mission or a resource goal will pay, as an icon and an amount. Which battery it is stays a surprise.
class ChallengeRewardUI final : public Engine::Component {
public:
    void Setup(const GenericRewardModel& reward);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> rewardIcon;
    Engine::Ref<Engine::Label> rewardText;
};
