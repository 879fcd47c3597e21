/*
 * Queues prize popups and plays them one after another. Each Show method packs its prize into two
 * closures: one fills the popup, the other, which may be null, leads on to the loot-box scene.
 * Enqueue() stores the pair and starts ShowQueue() unless it is already running. That routine then
 * waits on two flags set from callbacks: isTapped by the close button, and isInLootBoxScene, which
 * the scene's exit event clears.
 */
#include "inventory/feedback/ItemEarnedFeedback.h"

#include "app/GameSession.h"
#include "inventory/feedback/ItemEarnedStates.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "inventory/opening/LootBoxManager.h"
#include "platform/StoreProduct.h"
#include "production/wallets/Currency.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/stack/CloseButton.h"

ENGINE_REGISTER(ItemEarnedFeedback);

namespace {

// In seconds. A tap made before it has passed does not count.
constexpr float MinimumShowTime = 1;

/// The box may have been opened elsewhere while its popup was waiting.
bool OpenOwnedBox(const std::string& itemId) {
    const Inventory::Instance box = Inventory::Current().TryGetById(itemId);
    if (box) {
        LootBoxManager::OpenLootBox(LootBox(box));
    }
    // False tells ShowQueue() that no scene was opened, so it does not wait for an exit.
    return box != nullptr;
}

/// Cards that came in no chest, bought or won on the wheel, are shown in the chest's model under their own title.
std::function<bool()> OpeningOfCards(RewardMap cards) {
    // The closure owns the cards, because it runs only after the popup is tapped, when the
    // caller's map may be gone.
    return [cards = std::move(cards)] {
        LootBoxManager::OpenLootBox(LootBoxCatalog::SuperMissionLootBox, cards,
                                    ScriptLocalization::Main::leader_cards_title());
        return true;
    };
}

} // namespace

ItemEarnedFeedback& ItemEarnedFeedback::Current() {
    return *GameSession::Current()->FeedbackManager()->ItemEarned();
}

void ItemEarnedFeedback::Describe(Engine::Fields& fields) {
    fields("animationContainer", animationContainer);
    fields("tapHint", tapHint);
    fields("closeButton", closeButton);
}

void ItemEarnedFeedback::OnCreate() {
    states.Setup(Object());
    animationContainer->SetActive(false);
    // The button does not close anything by itself here; it sets the flag that ShowQueue() is
    // waiting for.
    closeButton->OverrideClose([this] { isTapped = true; });
    LootBoxManager::OnSceneExit.Add(this, [this] { isInLootBoxScene = false; });
}

// The details are taken by value and copied into the closure, since the popup may be shown long
// after the call. A view must therefore be made into a string first, as ShowMultiplier() does.
template <class State, class... Details>
void ItemEarnedFeedback::Enqueue(std::function<bool()> lootBoxOpenAction, Details... details) {
    earnedItemsQueue.push(
        {[this, details...] { states.ChangeState<State>()->Show(details...); }, std::move(lootBoxOpenAction)});
    // A running routine reaches the new entry in its own loop. The push comes before the start
    // because ShowQueue() ends at once on an empty queue.
    if (!multipleEarnRoutine.IsRunning()) {
        multipleEarnRoutine.Start(ShowQueue());
    }
}

void ItemEarnedFeedback::ShowCurrency(const Currency& currency) {
    Enqueue<ItemEarnedCurrency>(nullptr, currency);
}

void ItemEarnedFeedback::ShowIAPPackage(const StoreProduct& product) {
    Enqueue<ItemEarnedIAPPackage>(nullptr, product);
}

void ItemEarnedFeedback::ShowMultiplier(std::string_view multiplierId, float multiplier) {
    Enqueue<ItemEarnedMultiplier>(nullptr, std::string(multiplierId), multiplier);
}

void ItemEarnedFeedback::ShowCatalogItem(std::string_view itemId, int count) {
    ShowCatalogItem(CatalogDatabase::Instance().GetCatalogItem(itemId), count);
}

void ItemEarnedFeedback::ShowCatalogItem(const CatalogItem& item, int count) {
    // Stays empty for items of other classes, whose popups simply close when tapped.
    std::function<bool()> open;
    if (item.itemClass == ItemClasses::LootBox) {
        // Only the id is bound; the box itself is looked up at the tap.
        open = std::bind_front(OpenOwnedBox, item.itemId);
    }
    Enqueue<ItemEarnedCatalogItem>(std::move(open), item, count);
}

void ItemEarnedFeedback::ShowCatalogItems(const ItemCounts& items) {
    for (const auto& [itemId, count] : items) {
        ShowCatalogItem(itemId, count);
    }
}

void ItemEarnedFeedback::ShowSuperWorker(std::string_view workerId, int count, bool showBackgroundBox) {
    // Rewards are keyed by inventory instance, not by catalog id, so the leader has to be in the
    // inventory by now.
    const std::string instanceId = Inventory::Current().GetById(workerId)->itemInstanceId;
    Enqueue<ItemEarnedSuperWorker>(OpeningOfCards({{instanceId, count}}),
                                   CatalogDatabase::Instance().GetCatalogItem(workerId), count, showBackgroundBox);
}

void ItemEarnedFeedback::ShowSuperWorkerAsLootBox(const RewardMap& superWorkers) {
    Enqueue<ItemEarnedSuperWorker>(OpeningOfCards(superWorkers), superWorkers);
}

Engine::Routine ItemEarnedFeedback::ShowQueue() {
    while (!earnedItemsQueue.empty()) {
        const ItemEarnedInstance entry = std::move(earnedItemsQueue.front());
        earnedItemsQueue.pop();

        entry.itemShowAction();
        PlaySound(&SoundEffectsManager::ReceiveLootbox);
        tapHint->SetActive(false);
        animationContainer->SetActive(true);
        co_await Engine::Seconds(MinimumShowTime);

        // Cleared only after the minimum time, or an impatient tap during it would close the popup
        // as soon as the hint appeared.
        isTapped = false;
        tapHint->SetActive(true);
        co_await Engine::Until([this] { return isTapped; });

        animationContainer->SetActive(false);
        // With no action, as for a currency, or with a box that is gone, the flag is false and the
        // wait below has nothing to wait for.
        isInLootBoxScene = entry.lootBoxOpenAction && entry.lootBoxOpenAction();
        co_await Engine::Until([this] { return !isInLootBoxScene; });
    }
    // The slot is given up first, so that a listener can start the next round.
    multipleEarnRoutine.Stop();
    OnPrizesDepleted.Raise();
}
