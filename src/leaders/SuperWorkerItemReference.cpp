/*
 * Reads and writes a leader's state in its inventory item. Writes go through a check that throws
 * for the default leader, while reads give that leader fixed values without touching an item.
 */
#include "leaders/SuperWorkerItemReference.h"

#include "engine/core/Errors.h"

SuperWorkerItemReference::SuperWorkerItemReference(std::shared_ptr<ItemInstance> instance)
    : ItemReference(std::move(instance)), isDefault(ReferenceItemId() == DefaultId) {}

std::string SuperWorkerItemReference::Id() const {
    return isDefault ? std::string(DefaultId) : ReferenceItemId();
}

void SuperWorkerItemReference::SetId(std::string id) {
    if (isDefault) {
        throw Engine::InvalidOperation("Default super worker is read-only");
    }
    Item().itemId = std::move(id);
}

void SuperWorkerItemReference::SetInstanceId(std::string id) {
    // Called for its check alone, so that the default leader throws before its instance id can
    // change.
    WritableItem();
    SetReferenceInstanceId(std::move(id));
}

int SuperWorkerItemReference::CurrentCardAmount() const {
    return isDefault ? 0 : static_cast<int>(ReferenceRemainingUses());
}

void SuperWorkerItemReference::SetCurrentCardAmount(int cards) {
    WritableItem().remainingUses = static_cast<std::uint32_t>(cards);
}

void SuperWorkerItemReference::SetCurrentHangar(HangarId hangar) {
    // This also refuses the default leader before either value is written, and keeps the flag in
    // step with the saved hangar.
    WritableItem().inUse = hangar != HangarId::Invalid;
    SetProperty("CurrentHangar", hangar);
}

void SuperWorkerItemReference::SetProperty(std::string_view key, CustomProperties::Value value) {
    WritableItem().customProperties.Set(key, std::move(value));
}

ItemInstance& SuperWorkerItemReference::WritableItem() {
    if (isDefault) {
        throw Engine::InvalidOperation("Default super worker is read-only.");
    }
    return Item();
}
