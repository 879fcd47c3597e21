#pragma once

#include "gamedata/ids/Workstation.h"
#include "ui/stack/CloseableUI.h"

#include <map>

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
class BaseWorkArea;
class ButtonBehaviourUI;
class ButtonClickRepeater;
class CloseButton;
class IUpgradeAmountSelector;
class SuperWorker;
class UpgradeUIBoost;
class WorkAreaInfo;
class WorkAreaSwitcher;

/// The panel that sells a work area's levels: their price, what they would bring, and the next milestone. The HUD has
/// one, which stays bound to an area until it is given another, and listens from then until it closes.
class UpgradeUI final : public CloseableUI {
public:
    /// Raised after every press of the button, with the amount that is chosen by then.
    Engine::Event<int> OnUpgradeClick;

    /// The caller shows the panel afterwards.
    void Setup(BaseWorkArea& workArea);
    /// Does nothing while closing is locked.
    void Close() override;

    Engine::Ref<BaseWorkArea> CurrentWorkArea() const { return currentWorkArea; }
    /// With the maximum chosen this is 0 when not one level can be paid.
    int CurrentUpgradeAmount() const;
    bool LockClose() const { return lockClose; }
    void SetLockClose(bool locked) { lockClose = locked; }
    void SetTogglesActive(bool active);

    Engine::Ref<Engine::SceneObject> HardCurrencyPivot() const { return hardCurrencyPivot; }
    Engine::Ref<ButtonBehaviourUI> UpgradeButton() const { return upgradeButton; }
    Engine::Ref<::CloseButton> CloseButton() const { return closeButton; }
    Engine::Ref<::WorkAreaSwitcher> WorkAreaSwitcher() const { return workAreaSwitcher; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnClosed() override;
    void AddListeners();
    void RemoveListeners();

    void Upgrade();
    void Refresh();
    void HandleMoneyChanged();
    /// The figures and the milestone bar, for the levels that the button would buy now.
    void ShowPreview();
    void UpdateButton();
    bool IsBottleneck() const;

    Engine::Ref<Engine::SceneObject> hardCurrencyPivot;
    Engine::Ref<Engine::Label> platformName;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> areaIcon;
    std::map<Workstation, const Engine::Sprite*> areaIcons;
    Engine::Ref<Engine::Label> upgradeText;
    Engine::Ref<Engine::Image> upgradeIcon;
    Engine::Ref<Engine::Label> nextUpgradeCost;
    Engine::Ref<ButtonBehaviourUI> upgradeButton;
    Engine::Ref<ButtonClickRepeater> button;
    Engine::Ref<Engine::Image> buttonHighlight;
    Engine::Ref<::CloseButton> closeButton;
    Engine::Ref<::WorkAreaSwitcher> workAreaSwitcher;
    Engine::Ref<UpgradeUIBoost> upgradeUIBoost;
    Engine::Ref<WorkAreaInfo> workAreaInfo;
    Engine::Ref<IUpgradeAmountSelector> upgradeAmountSelector;

    Engine::Ref<BaseWorkArea> currentWorkArea;
    Engine::Ref<SuperWorker> followedLeader;
    bool lockClose = false;
    int previewedAmount = 0;
};
