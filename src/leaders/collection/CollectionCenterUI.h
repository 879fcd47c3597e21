#pragma once

#include "foundation/HangarId.h"
#include "ui/stack/BaseFullscreenUI.h"

class ActiveSuperWorkerUI;
class ConfirmWorkerReplacePopupUI;
class SuperWorkerDetailUI;
class SuperWorkerView;
class UpgradeSuperWorkerUI;
class WorkerCardCollectionUI;

namespace Engine {
class Button;
class Canvas;
class Image;
class ScrollView;
} // namespace Engine

/// The full-screen page of leader cards, with the screens that open on top of it.
class CollectionCenterUI final : public BaseFullscreenUI {
public:
    /// That of the running session, once it has been opened.
    static CollectionCenterUI& Current();

    Engine::Ref<Engine::ScrollView> Scroll() const { return scrollRect; }
    /// Draws the page itself, but not the screens on top of it.
    Engine::Ref<Engine::Canvas> Canvas() const { return canvas; }
    Engine::Ref<SuperWorkerDetailUI> SuperWorkerDetail() const { return superWorkerDetail; }
    Engine::Ref<WorkerCardCollectionUI> CardCollectionUI() const { return cardCollectionUI; }
    Engine::Ref<ConfirmWorkerReplacePopupUI> ConfirmReplacePopup() const { return confirmReplacePopup; }
    Engine::Ref<::ActiveSuperWorkerUI> ActiveSuperWorkerUI() const { return activeSuperWorkerUI; }
    Engine::Ref<::UpgradeSuperWorkerUI> UpgradeSuperWorkerUI() const { return upgradeSuperWorkerUI; }

    void Open() override;
    /// Goes to the leader's hangar, if it has one, and unfolds its card.
    void SelectWorker(std::string_view workerId);
    void DeselectAll();
    /// Buys the leader's next level and celebrates it, or says that hard currency is short.
    void LevelUp(const SuperWorkerView& leader);

private:
    void Describe(Engine::Fields& fields) override;
    void InitializeComponents() override;
    void AddListeners() override;
    void OnClosed() override;

    void HandleHangarChanged(HangarId hangar);

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Image> hangarBackground;
    Engine::Ref<Engine::Button> fullScreenButton;
    Engine::Ref<Engine::Canvas> canvas;

    Engine::Ref<SuperWorkerDetailUI> superWorkerDetail;
    Engine::Ref<WorkerCardCollectionUI> cardCollectionUI;
    Engine::Ref<ConfirmWorkerReplacePopupUI> confirmReplacePopup;
    Engine::Ref<::ActiveSuperWorkerUI> activeSuperWorkerUI;
    Engine::Ref<::UpgradeSuperWorkerUI> upgradeSuperWorkerUI;
};
