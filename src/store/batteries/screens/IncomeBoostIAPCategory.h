#pragma once

#include "store/batteries/IncomeBoostOfferRotation.h"
#include "store/shop/IAPCategory.h"

namespace Engine {
class Label;
}
class IncomeBoostMysteryIAP;
class IncomeBoostSpecialIAP;

/// The section with the mystery battery, the special offer and the row of common offers. From the shop's first opening
/// on it replaces the offers whenever their period ends, even while it is hidden.
class IncomeBoostIAPCategory final : public IAPCategory {
private:
    void Describe(Engine::Fields& fields) override;
    bool ShouldBeEnabled() const override { return HasReachedBatteryLesson(); }
    void Setup() override;
    void SetOffersActive(bool active) override;

    Engine::Routine RotateOffers(IncomeBoostOfferSettings settings);
    void CreateOffersFromPersistence(float discount);
    Engine::Routine RunTimer();

    Engine::Prototype<IncomeBoostMysteryIAP> mysteryOfferTemplate;
    Engine::Prototype<IncomeBoostSpecialIAP> specialOfferTemplate;
    Engine::Ref<Engine::SceneObject> dynamicOffersContainer;
    Engine::Ref<Engine::Label> bundleTimer;

    std::vector<Engine::Ref<Engine::SceneObject>> rotatingEntries;
    bool isRotating = false;
};
