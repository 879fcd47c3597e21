/*
 * Lays out the mission slots and draws them again whenever something changes them. Setup and four
 * events of the manager lead to UpdateMissions, which reads the active missions and the cooldown
 * dates afresh and gives each entry its state. Nothing about the missions is stored here, only the
 * entries that show them.
 */
#include "challenges/missions/screens/DailyMissionListUI.h"

#include "app/GameSession.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/missions/screens/DailyMissionEntryUI.h"
#include "ui/layout/RowList.h"

ENGINE_REGISTER(DailyMissionListUI);

namespace {

// Adding and removing listeners both go through this list, so an event entered here is also
// unsubscribed from.
template <class Visitor>
void ForEachSlotChange(DailyMissionManager& manager, Visitor visit) {
    visit(manager.OnMissionProgressUpdate);
    visit(manager.OnMissionRewardClaimed);
    visit(manager.OnMissionReplaced);
    visit(manager.OnCooldownFinished);
}

} // namespace

void DailyMissionListUI::Setup() {
    SelfContainedUI::Setup();
    UpdateMissions();
}

void DailyMissionListUI::Describe(Engine::Fields& fields) {
    fields("dailyMissionEntryTemplate", dailyMissionEntryTemplate);
}

void DailyMissionListUI::AddListeners() {
    RemoveListeners();
    ForEachSlotChange(GameSession::Current()->DailyMissionManager(),
                      [this](auto& event) { event.Add(this, &DailyMissionListUI::UpdateMissions); });
}

void DailyMissionListUI::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        ForEachSlotChange(session->DailyMissionManager(), [this](auto& event) { event.RemoveAll(this); });
    }
}

void DailyMissionListUI::UpdateMissions() {
    const auto& missions = PlayerMissions::Current().DailyMissions();
    const auto& dates = PlayerMissions::Current().DailyMissionsCooldownDates();
    // Two missions and three dates with a maximum of 4 give 4 slots, and the last date gets no
    // entry.
    const std::size_t slots = std::min<std::size_t>(missions.size() + dates.size(), PlayerMissions::MaxMissions());
    ShowRows(dailyMissionsUI, dailyMissionEntryTemplate, Object(), std::views::iota(std::size_t{0}, slots),
             [&](DailyMissionEntryUI& entry, std::size_t slot) {
                 if (slot < missions.size()) {
                     entry.SetInProgressState(missions[slot]);
                 } else {
                     // The dates are counted from zero after the missions: with two missions,
                     // slots 2 and 3 take dates 0 and 1.
                     entry.SetCooldownState(slot - missions.size());
                 }
             });
}
