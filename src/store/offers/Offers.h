#pragma once

#include "store/offers/IOffer.h"

/// Shows when the piggy bank is worth buying.
class PiggyBankOffer final : public IOffer {
public:
    static constexpr std::string_view BADGE_PATH = "Offers/PiggyBank/PiggyBankOfferBadgeUI";

    explicit PiggyBankOffer(PiggyBankOfferModel& savedModel) : IOffer(savedModel, BADGE_PATH) {}

    bool CanShow() const override;
};

/// Counts down while the regional bundles are on sale. Its date is the start of the period; the next one starts after
/// a cooldown, or as soon as the active bundles are worked out anew.
class RegionalBundleOffer final : public IOffer {
public:
    static constexpr std::string_view BADGE_PATH = "Offers/Bundles/RegionalBundleOfferBadgeUI";

    explicit RegionalBundleOffer(RegionalBundleOfferModel& savedModel) : IOffer(savedModel, BADGE_PATH) {}

    /// Also when there are none.
    static bool IsSoldOut();
    /// Negative once the period is over, and when there are no regional bundles.
    Engine::TimeSpan TimeLeft() const;

    void Enable() override;
    bool CanShow() const override;
    void EndOffer() override { OnOfferInteractionEnd.Raise(*this); }

private:
    /// The instance id of the first regional bundle on offer.
    static std::optional<std::string> FirstActiveBundle();
    void UpdateBundles();

    std::optional<Engine::TimeSpan> period;
    std::optional<std::string> firstBundle;
};

/// Leads to the shop, at most once in a cooldown.
class BundleReminderOffer final : public IOffer {
public:
    static constexpr std::string_view BADGE_PATH = "Offers/Bundles/BundleReminderOfferBadgeUI";

    explicit BundleReminderOffer(BundleReminderOfferModel& savedModel) : IOffer(savedModel, BADGE_PATH) {}

    bool CanShow() const override;
};
