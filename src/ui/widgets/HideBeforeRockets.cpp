#include "app/GameSession.h"
#include "engine/scene/Component.h"

namespace {

/// Hides its object, for as long as that lives, when too few rockets had flown at the time it was made.
class HideBeforeRockets final : public Engine::Component {
    void Describe(Engine::Fields& fields) override { fields("lessThan", lessThan); }

    void OnCreate() override {
        if (GameSession::Current()->TotalRocketsLaunched() < lessThan) {
            SetActive(false);
        }
    }

    int lessThan = 0;
};

} // namespace

ENGINE_REGISTER(HideBeforeRockets);
