#pragma once

#include "store/offers/screens/BaseOfferUI.h"

/// Sells the piggy bank on the spot.
class PiggyBankOfferUI final : public BaseOfferUI {
private:
    void OnCreate() override;
    void Setup() override;
};

/// Lists the regional bundles that are still unbought, under the time that is left. A purchase closes it.
class RegionalBundleOfferUI final : public BaseOfferUI {
private:
    void OnCreate() override;
    void Setup() override;

    Engine::Routine CountDown();
};
