/*
 * Shows how many claims the player has made towards the next chest and opens a chest on request.
 * Refresh works out the bar, the background and the button together from PlayerMissions. It runs
 * at Setup, after a claimed mission and after a consumed loot box, so the header keeps no count of
 * its own.
 */
#include "challenges/missions/screens/DailyMissionHeader.h"

#include "app/GameSession.h"
#include "challenges/missions/DailyMissionManager.h"
#include "inventory/Inventory.h"
#include "inventory/opening/LootBoxManager.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(DailyMissionHeader);

void DailyMissionHeader::Setup() {
    SelfContainedUI::Setup();
    Refresh();
}

void DailyMissionHeader::OpenLootBox() {
    const std::vector<LootBox> chests = PlayerMissions::UnopenedChests();
    if (!chests.empty() && !sceneLoading.IsRunning()) {
        // The id is read in a statement of its own, before OpenLootBox runs, because C++ does not
        // fix the order in which the arguments of one call are evaluated.
        std::string chestId = chests.back().Data().ReferenceItemId();
        sceneLoading = LootBoxManager::OpenLootBoxScene(std::move(chestId), chests.back().OpenLootBox());
    }
}

void DailyMissionHeader::Describe(Engine::Fields& fields) {
    fields("openLootBoxButton", openLootBoxButton);
    fields("fillBarUI", fillBarUI);
    fields("lootBoxAvailableBackground", lootBoxAvailableBackground);
}

void DailyMissionHeader::OnCreate() {
    openLootBoxButton->OnClick.Add(this, &DailyMissionHeader::OpenLootBox);
}

void DailyMissionHeader::AddListeners() {
    // Removing first keeps a repeated call from subscribing twice.
    RemoveListeners();
    GameSession::Current()->DailyMissionManager().OnMissionRewardClaimed.Add(this, &DailyMissionHeader::Refresh);
    Inventory::Current().OnLootBoxConsumed.Add(this, &DailyMissionHeader::Refresh);
}

void DailyMissionHeader::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->DailyMissionManager().OnMissionRewardClaimed.RemoveAll(this);
        Inventory::Current().OnLootBoxConsumed.RemoveAll(this);
    }
}

void DailyMissionHeader::Refresh() {
    const int needed = PlayerMissions::MissionsToReward();
    const bool hasChest = !PlayerMissions::UnopenedChests().empty();
    // With 5 needed, 12 claims show as 2 of 5. At 10 claims the remainder is 0, so an unopened
    // chest is shown as a full bar instead of an empty one. The number needed must not be zero, as
    // it is the divisor.
    const int claimed = hasChest ? needed : PlayerMissions::Current().CompletedMissionsCount() % needed;
    fillBarUI->UpdateSlider(static_cast<float>(claimed), static_cast<float>(needed));
    lootBoxAvailableBackground->SetActive(hasChest);
    openLootBoxButton->SetInteractable(hasChest);
}
