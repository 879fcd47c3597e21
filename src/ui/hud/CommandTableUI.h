#pragma once

#include "engine/scene/Component.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/hud/ICommandTableTab.h"

class ChallengeCenterTab;
class CollectionCenterTab;
class IAPShopButton;
class ResearchCenterTab;
class UniverseMapTab;

/// The bar of tabs in the HUD's footer. At most one tab is active; going from one to another closes the first centre
/// without showing the hangar, which comes back only when the active centre closes by itself.
class CommandTableUI final : public Engine::Component {
public:
    /// Carries the newly active tab, or null when the hangar is back.
    Engine::Event<Engine::Ref<ICommandTableTab>> OnTabSwitch;

    Engine::Ref<ICommandTableTab> ActiveTab() const { return activeTab; }
    const std::vector<Engine::Ref<ICommandTableTab>>& AllTabs() const { return allTabs; }

    Engine::Ref<ChallengeCenterTab> ChallengeCenterButton() const { return challengeCenterButton; }
    Engine::Ref<ResearchCenterTab> ResearchCenterButton() const { return researchCenterButton; }
    Engine::Ref<CollectionCenterTab> CollectionCenterButton() const { return collectionCenterButton; }
    Engine::Ref<IAPShopButton> ShopButton() const { return shopButton; }
    Engine::Ref<UniverseMapTab> UniverseMapButton() const { return universeMapButton; }

    void RegisterTab(ICommandTableTab& tab);
    void UnregisterTab(ICommandTableTab& tab);

private:
    void OnCreate() override;
    void OnDeactivate() override { tabOpenRoutine.Stop(); }

    void OnTabClick(ICommandTableTab& tab);
    Engine::Routine Select(Engine::Ref<ICommandTableTab> tab);
    void TabOpenHandler(ICommandTableTab& tab);
    void OnTabOpen(ICommandTableTab& tab);
    void OnTabClose(ICommandTableTab& tab);

    std::vector<Engine::Ref<ICommandTableTab>> allTabs;
    Engine::Ref<ChallengeCenterTab> challengeCenterButton;
    Engine::Ref<ResearchCenterTab> researchCenterButton;
    Engine::Ref<CollectionCenterTab> collectionCenterButton;
    Engine::Ref<IAPShopButton> shopButton;
    Engine::Ref<UniverseMapTab> universeMapButton;

    Engine::Ref<ICommandTableTab> activeTab;
    bool deselectingTab = false;
    UniqueCoroutine tabOpenRoutine{*this};
};
