#pragma once

#include "store/offers/IncomeBoostOfferModel.h"

/// What the save remembers of one timed offer.
struct BaseOfferModel {
    void Describe(Engine::Fields& fields) { fields("lastOfferDate", lastOfferDate); }

    /// In UTC; the earliest date for an offer that was never made.
    Engine::DateTime lastOfferDate;
};

struct PiggyBankOfferModel : BaseOfferModel {};
struct RegionalBundleOfferModel : BaseOfferModel {};
struct BundleReminderOfferModel : BaseOfferModel {};

/// The saved state of all timed offers.
struct OffersModel {
    void Describe(Engine::Fields& fields) {
        fields("piggyBankOfferModel", piggyBankOfferModel);
        fields("regionalBundleOfferModel", regionalBundleOfferModel);
        fields("bundleReminderOfferModel", bundleReminderOfferModel);
        fields("incomeBoostOfferModel", incomeBoostOfferModel);
    }

    PiggyBankOfferModel piggyBankOfferModel;
    RegionalBundleOfferModel regionalBundleOfferModel;
    BundleReminderOfferModel bundleReminderOfferModel;
    IncomeBoostOfferModel incomeBoostOfferModel;
};
