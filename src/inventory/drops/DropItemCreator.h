#pragma once

#include "engine/scene/Template.h"
#include "inventory/drops/DropItem.h"

#include <vector>

/// Lets the worker on its object drop something now and then, while a rocket is being built and once the first one has
/// flown. The worker's drops go when the worker does.
class DropItemCreator final : public Engine::Component {
public:
    /// New workers drop more often, to be noticed; a large crew drops less for each of its members.
    static float DropChance(const DropItemConfiguration& configuration, float bonus, int trip, int workerCount);

    /// The worker has unloaded. Trips count from 1.
    void CreateDropItem(Engine::Vec3 initialPosition, const Number& basePrize, int trip, int workerCount);

    /// Items that are lying about keep the configuration that they were made with.
    void SetDropItemConfiguration(const DropItemConfiguration& config) { dropItemConfiguration = config; }
    void ResetDropItemConfiguration() { dropItemConfiguration = DropItemConfiguration::DefaultConfiguration; }

private:
    static constexpr const char* DROP_ITEM_POOL_NAME = "DropItem";

    void Describe(Engine::Fields& fields) override { fields("dropItemTemplate", dropItemTemplate); }
    void OnRemove() override;
    void HandleExpired(DropItem& item);

    Engine::Prototype<DropItem> dropItemTemplate;

    DropItemConfiguration dropItemConfiguration;
    std::vector<Engine::Ref<DropItem>> activeDropItems;
};
