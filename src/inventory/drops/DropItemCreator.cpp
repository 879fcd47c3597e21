/*
 * Decides whether a worker's trip drops an item, and keeps track of the items that are out.
 * CreateDropItem checks that drops are allowed, rolls against DropChance, takes an item from the
 * pool and sets it up. Each item reports its expiry to HandleExpired, which forgets it; OnRemove
 * despawns those still out.
 */
#include "inventory/drops/DropItemCreator.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/core/Random.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "gamedata/Settings.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "production/hangar/HangarModifiersManager.h"

ENGINE_REGISTER(DropItemCreator);

namespace {

bool AreDropsAllowed() {
    const auto objective = SpaceCenterSession::Current()->Mission()->CurrentState();
    // No current objective counts as not allowed. Otherwise a rocket must be under construction
    // and enough rockets already launched.
    return objective && objective->State() == ObjectiveStateEnum::RocketBuildObjectiveState &&
           GameSession::Current()->TotalRocketsLaunched() >= Settings::WorkerSettings::DROP_ITEM_ROCKETS_TO_UNLOCK;
}

} // namespace

float DropItemCreator::DropChance(const DropItemConfiguration& configuration, float bonus, int trip, int workerCount) {
    // With a probability of 0.1, a bonus of 0.05 and a first-trip value of 0.5, trip 1 gives 0.5
    // without the bonus, trip 2 gives 0.325, the mean of 0.15 and 0.5, and later trips give 0.15.
    float chance = configuration.probability + bonus;
    if (trip == 1) {
        chance = configuration.firstTripProbability;
    } else if (trip == 2) {
        chance = (chance + configuration.firstTripProbability) * 0.5f;
    }
    // More workers make more trips, so each has a smaller chance: 0.15 becomes 0.1 with two
    // workers and 0.075 with three or more.
    const float crowding = workerCount == 1 ? 1 : workerCount == 2 ? 1.5f : 2;
    return chance / crowding;
}

void DropItemCreator::CreateDropItem(Engine::Vec3 initialPosition, const Number& basePrize, int trip, int workerCount) {
    if (!AreDropsAllowed()) {
        return;
    }
    // Research gives the drop chance as a share to add, 0 when it changes nothing, so the two sets add up too.
    const float bonus = SpaceCenterSession::Current()->HangarModifiers().DropItemProbabilityModifier() +
                        GameSession::Current()->GlobalHangarModifiers().DropItemProbabilityModifier();
    if (Engine::Random::Value() > DropChance(dropItemConfiguration, bonus, trip, workerCount)) {
        return;
    }

    ObjectPool& pool = ObjectPoolManager::Instance().GetOrCreatePool(DROP_ITEM_POOL_NAME, dropItemTemplate, 0);
    DropItem& item = *activeDropItems.emplace_back(pool.GetElement<DropItem>());
    item.Setup(initialPosition, basePrize, dropItemConfiguration);
    item.OnDropItemExpired.Add(this, &DropItemCreator::HandleExpired);
}

void DropItemCreator::HandleExpired(DropItem& item) {
    // The pool hands the same object out again, and CreateDropItem subscribes each time. A handler
    // left here would be called twice at the next expiry.
    item.OnDropItemExpired.RemoveAll(this);
    std::erase(activeDropItems, Engine::Ref(&item));
}

void DropItemCreator::OnRemove() {
    // The list is emptied before the loop because Despawn leads back to HandleExpired, which
    // erases from activeDropItems and would otherwise change the list being walked.
    for (const auto& item : std::exchange(activeDropItems, {})) {
        if (item) {
            item->Despawn();
        }
    }
}
