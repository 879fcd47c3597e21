#pragma once

#include "engine/scene/Template.h"
#include "ui/widgets/SelfContainedUI.h"

class DailyMissionEntryUI;

/// One entry for each mission slot: first the active missions, then the slots that are cooling down.
class DailyMissionListUI final : public SelfContainedUI {
public:
    void Setup() override;

private:
    void Describe(Engine::Fields& fields) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateMissions();

    Engine::Prototype<DailyMissionEntryUI> dailyMissionEntryTemplate;

    std::vector<Engine::Ref<DailyMissionEntryUI>> dailyMissionsUI;
};
