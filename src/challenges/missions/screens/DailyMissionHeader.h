#pragma once

#include "ui/widgets/SelfContainedUI.h"

class ButtonBehaviourUI;
class TextContinuousFillBarUI;

/// Stands above the daily missions. It counts claims towards the next chest, and opens one that the player owns.
class DailyMissionHeader final : public SelfContainedUI {
public:
    void Setup() override;
    void OpenLootBox();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Refresh();

    Engine::Ref<ButtonBehaviourUI> openLootBoxButton;
    Engine::Ref<TextContinuousFillBarUI> fillBarUI;
    Engine::Ref<Engine::SceneObject> lootBoxAvailableBackground;

    /// Keeps a double tap from using up a second chest before the first is shown.
    Engine::RoutineHandle sceneLoading;
};
