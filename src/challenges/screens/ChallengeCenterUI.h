#pragma once

#include "ui/stack/BaseFullscreenUI.h"

namespace Engine {
class ScrollView;
}

class DetailedConfirmationPopupUI;
class TabButtonUI;

/// The full-screen page of the challenges. Its two tabs, the daily missions and the resource goals, share one list.
class ChallengeCenterUI final : public BaseFullscreenUI {
public:
    Engine::Ref<Engine::ScrollView> Scroll() const { return scrollRect; }
    Engine::Ref<TabButtonUI> ResourcesMissionsTab() const { return resourcesMissionsTab; }
    Engine::Ref<TabButtonUI> DailyMissionsTab() const { return dailyMissionsTab; }
    Engine::Ref<DetailedConfirmationPopupUI> ReplaceMissionPopup() const { return replaceMissionPopup; }

    /// Also shows the skill counter, since the goals pay that currency.
    void Open() override;

private:
    void Describe(Engine::Fields& fields) override;
    void InitializeComponents() override;
    void AddListeners() override;
    void OnClosed() override;

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<TabButtonUI> resourcesMissionsTab;
    Engine::Ref<TabButtonUI> dailyMissionsTab;

    Engine::Ref<DetailedConfirmationPopupUI> replaceMissionPopup;
};
