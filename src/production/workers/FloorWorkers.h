#pragma once

#include "production/workers/Worker.h"

class FloatingProductionText;

/// Carries parts from the elevator to the rocket. What he puts down, with every bonus on top, is the hangar's income.
class EngineerWorker final : public Worker {
private:
    void OnCreate() override;
    void OnRemove() override;

    Facing FacingAtSource() const override { return Facing::Left; }
    Facing FacingAtSink() const override { return Facing::Right; }
    float SpecificProductionModifier(const IHangarModifiers& hangar) const override;
    void OnSinkWork(WorkBench& bench) override;

    Engine::Ref<FloatingProductionText> floatingText;
};

/// Carries load from the truck to the elevator, starting from wherever the area has put him.
class DelivererWorker final : public Worker {
public:
    DelivererWorker() { goingToCollect = true; }

private:
    Facing FacingAtSource() const override { return Facing::Right; }
    Facing FacingAtSink() const override { return Facing::Left; }
    float SpecificProductionModifier(const IHangarModifiers& hangar) const override;
    void TeleportToPivot() override {}
};
