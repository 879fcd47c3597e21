/*
 * Fills an icon and a label from a reward, with two special cases ahead of the general one: card
 * bundles and income boosts.
 */
#include "challenges/screens/ChallengeRewardUI.h"

#include "engine/text/Label.h"
#include "gamedata/colors/ColorCollections.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "inventory/catalog/CatalogItem.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "rewards/models/RewardModels.h"

ENGINE_REGISTER(ChallengeRewardUI);

namespace {

constexpr std::string_view CardPrizePrefix = "missions_cards";

} // namespace

void ChallengeRewardUI::Setup(const GenericRewardModel& reward) {
    ItemSpriteContainerManager& icons = ItemSpriteContainerManager::Current();
    // Stays null for a reward without a catalogue item, which then takes the general icon and
    // amount below.
    const CatalogItem* item = reward.Item().HasValue() ? &reward.Item().CatalogItem() : nullptr;

    if (item && item->itemId.starts_with(CardPrizePrefix)) {
        icons.SetCustomSpriteContainer(SuperWorkerPortraitDatabase::Instance().BundleIcon(), *rewardIcon);
        // A bundle shows how many entries its result table has, so three entries give "+3". The
        // early return keeps the amount below from replacing that text.
        rewardText->SetText(fmt::format("+{}", item->container.resultTableContents.size()));
        return;
    }
    // Only the icon is replaced by the mystery sprite; the label still shows the real amount.
    if (item && item->itemClass == ItemClasses::IncomeBoost) {
        icons.SetCustomSpriteContainer(ColorCollections::Battery().Mystery().incomeBoostSprite, *rewardIcon);
    } else {
        icons.SetContainerSprite(reward.Reward().GetSpriteContainer(), *rewardIcon);
    }
    rewardText->SetText(fmt::format("x{}", reward.Reward().Amount()));
}

void ChallengeRewardUI::Describe(Engine::Fields& fields) {
    fields("rewardIcon", rewardIcon);
    fields("rewardText", rewardText);
}
