/*
 * Loads an incomplete list of wallets, earns into it through the manager and checks the order and
 * balances in the model.
 */
#include "challenges/artifacts/ArtifactResourcesManager.h"

#include <gtest/gtest.h>

TEST(ArtifactWallets, SavedRecordsKeepTheirPlacesAndMissingOnesAreAdded) {
    auto model = Engine::FromJson<ArtifactResourcesModel>(
        R"({"walletModels": [{"totalEarned": 9, "current": 3, "resource": 2}, {"resource": 0}]})");
    ArtifactResourcesManager manager(model);
    manager.GetWallet(ArtifactResource::Metal).Earn(7, CurrencyEarnSource::RocketLaunch);
    manager.GetWallet(ArtifactResource::AlienPart).Earn(1, CurrencyEarnSource::RocketLaunch);

    std::vector<std::pair<int, int>> saved;
    for (const ArtifactResourcesWalletModel& wallet : model.walletModels) {
        saved.emplace_back(static_cast<int>(wallet.resource), wallet.current);
    }
    // The two saved records stay in front, in their order, and the missing ones follow by number.
    // Metal had 3 and earned 7.
    EXPECT_EQ(saved, (decltype(saved){{2, 10}, {0, 0}, {1, 0}, {3, 0}, {4, 0}, {5, 1}}));
}
