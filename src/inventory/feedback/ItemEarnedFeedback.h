#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/states/ManualStateMachine.h"
#include "inventory/ItemCounts.h"

#include <functional>
#include <queue>
#include <string_view>

class CloseButton;
class Currency;
class ItemEarnedState;
struct CatalogItem;
struct StoreProduct;

/// The queue of popups that tell the player what was just earned. It grants nothing: callers do that first. Each popup
/// stays for at least a second and until it is tapped; tapping a box or leader cards leads into the loot-box scene,
/// and the rest of the queue waits for its end.
class ItemEarnedFeedback final : public Engine::Component {
public:
    /// The last popup has been closed.
    Engine::Event<> OnPrizesDepleted;

    /// That of the running session.
    static ItemEarnedFeedback& Current();

    void ShowCurrency(const Currency& currency);
    void ShowIAPPackage(const StoreProduct& product);
    void ShowMultiplier(std::string_view multiplierId, float multiplier);

    /// An unknown id, or a leader of whom the inventory has no card, throws and queues nothing.
    void ShowCatalogItem(std::string_view itemId, int count);
    void ShowCatalogItem(const CatalogItem& item, int count);
    void ShowCatalogItems(const ItemCounts& items);
    void ShowSuperWorker(std::string_view workerId, int count, bool showBackgroundBox);
    void ShowSuperWorkerAsLootBox(const RewardMap& superWorkers);

private:
    struct ItemEarnedInstance {
        std::function<void()> itemShowAction;
        /// Says whether it has opened the scene.
        std::function<bool()> lootBoxOpenAction;
    };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    template <class State, class... Details>
    void Enqueue(std::function<bool()> lootBoxOpenAction, Details... details);
    Engine::Routine ShowQueue();

    Engine::Ref<Engine::SceneObject> animationContainer;
    Engine::Ref<Engine::SceneObject> tapHint;
    Engine::Ref<CloseButton> closeButton;

    ManualStateMachine<ItemEarnedState> states;
    std::queue<ItemEarnedInstance> earnedItemsQueue;
    UniqueCoroutine multipleEarnRoutine{*this};
    bool isTapped = false;
    bool isInLootBoxScene = false;
};
