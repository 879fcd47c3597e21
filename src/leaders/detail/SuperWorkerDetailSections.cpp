/*
 * Turns a leader's balances into the sections of the detail screen: boost timing, active skills,
 * passive bonuses and crew. Timing and passives show the current value beside its difference to
 * the next balance, and hide that difference when there is nothing to gain. The skill and crew
 * lists go through ShowRows, which gets a template, a container and the vector that holds the rows
 * between calls.
 */
#include "leaders/detail/SuperWorkerDetailSections.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "gamedata/leaders/SuperWorkerTeam.h"
#include "leaders/LeaderBalances.h"
#include "leaders/detail/ActiveSkillInfoUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/upgrade/WorkAreaInfo.h"
#include "ui/layout/RowList.h"

ENGINE_REGISTER(SuperWorkerSkillDurationUI);
ENGINE_REGISTER(SuperWorkerDetailActiveSkillUI);
ENGINE_REGISTER(SuperWorkerDetailPassiveSkillUI);
ENGINE_REGISTER(WorkerCrewCard);
ENGINE_REGISTER(SuperWorkerDetailTeamUI);

namespace {

void ShowTime(Engine::Label& text, Engine::Label& increaseText, std::string_view term, float seconds,
              float nextSeconds) {
    text.SetText(Engine::Format(Engine::Localization::Translate(term), TimeFormatter::FormatSingleUnit(seconds)));
    increaseText.SetText(TimeFormatter::FormatSingleUnit(nextSeconds - seconds));
    // Switches the parent object, so whatever surrounds the label disappears with it. Going from
    // 30 to 45 seconds shows an increase of 15; an equal or shorter next time hides it.
    increaseText.Object().Parent()->SetActive(nextSeconds > seconds);
}

void ShowPassive(WorkAreaInfoElement& row, const ISuperWorkerInfo& info, PassiveAbilityId id) {
    // An upgrade cost bonus is written with the negative formatter, the other two with the
    // positive one. Value and increase share the choice, so their signs agree.
    const auto toText = id == PassiveAbilityId::UpgradeCost ? NumberFormatter::ToNegativePercentString
                                                            : NumberFormatter::ToPositivePercentString;
    const float bonus = LeaderBalances::PassiveBonus(info.CurrentBalance(), id);
    row.UpdateCurrentValue(toText(bonus, true, 0));

    // Also guards the dereference below, because NextBalance is null at the highest level. A
    // locked leader shows its current bonus without an increase.
    const bool canGrow = info.IsUnlocked() && !info.IsMaxLevel();
    row.SetValueIncreaseActive(canGrow);
    if (canGrow) {
        // Passes only the difference: a bonus of 0.10 that becomes 0.15 gives 0.05.
        row.UpdateIncreaseValue(toText(LeaderBalances::PassiveBonus(*info.NextBalance(), id) - bonus, true, 0));
    }
}

} // namespace

void SuperWorkerSkillDurationUI::Setup(const SuperWorkerBalance& currentBalance,
                                       const SuperWorkerBalance* nextBalance) {
    // Without a next balance the current one stands in, so both differences are 0 and ShowTime
    // hides both increases.
    const SuperWorkerBalance& next = nextBalance ? *nextBalance : currentBalance;
    ShowTime(*durationText, *durationIncreaseText, "Main/collection_leaders_skills_duration",
             currentBalance.AbilityDuration(), next.AbilityDuration());
    ShowTime(*cooldownText, *cooldownIncreaseText, "Main/collection_leaders_skills_cooldown",
             currentBalance.AbilityCooldown(), next.AbilityCooldown());
}

void SuperWorkerSkillDurationUI::Describe(Engine::Fields& fields) {
    fields("durationText", durationText);
    fields("durationIncreaseText", durationIncreaseText);
    fields("cooldownText", cooldownText);
    fields("cooldownIncreaseText", cooldownIncreaseText);
}

void SuperWorkerDetailActiveSkillUI::Setup(const ISuperWorkerInfo& info) {
    // The next balance is passed on as a pointer, since it may be null.
    skillDurations->Setup(info.CurrentBalance(), info.NextBalance());
    // Each row is bound to a skill in the current balance's list, so a level-up that changes the
    // balance calls for this Setup again.
    ShowRows(activeSkillUIs, activeSkillInfoTemplate, *activeSkillsContainer, info.CurrentBalance().Actives(),
             [&info](ActiveSkillInfoUI& row, const ActiveAbilityInfo& skill) { row.Setup(info, skill); });
}

void SuperWorkerDetailActiveSkillUI::Describe(Engine::Fields& fields) {
    fields("skillDurations", skillDurations);
    fields("activeSkillInfoTemplate", activeSkillInfoTemplate);
    fields("activeSkillsContainer", activeSkillsContainer);
}

// The three rows differ only in the ability they ask for; signs and increases are settled in
// ShowPassive.
void SuperWorkerDetailPassiveSkillUI::Setup(const ISuperWorkerInfo& info) {
    ShowPassive(*productionPerSecondInfo, info, PassiveAbilityId::Production);
    ShowPassive(*upgradeCostInfo, info, PassiveAbilityId::UpgradeCost);
    ShowPassive(*workCycleInfo, info, PassiveAbilityId::WorkCycle);
}

void SuperWorkerDetailPassiveSkillUI::Describe(Engine::Fields& fields) {
    fields("productionPerSecondInfo", productionPerSecondInfo);
    fields("upgradeCostInfo", upgradeCostInfo);
    fields("workCycleInfo", workCycleInfo);
}

// The portrait is looked up by the member's id, the label by its workstation.
void WorkerCrewCard::Setup(const WorkerInfo& member) {
    portrait->SetSprite(WorkerPortraitSpriteDatabase::Instance().GetByName(member.id));
    // A platform's name has a place for its number, but a crew member belongs to no floor in particular.
    workstationText->SetText(Engine::Format(WorkstationExtensionMethods::ToLocalizedString(member.workstation), ""));
}

void WorkerCrewCard::Describe(Engine::Fields& fields) {
    fields("portrait", portrait);
    fields("workstationText", workstationText);
}

void SuperWorkerDetailTeamUI::Setup(const SuperWorkerTeam& team) {
    // mem_fn turns the member function into a callable that takes the row first and the crew
    // member second, the same shape as the lambda for the skill rows. A second overload of Setup
    // would make the address ambiguous.
    ShowRows(workerTeamUIs, crewMemberTemplate, *crewContainer, team.AllWorkers(), std::mem_fn(&WorkerCrewCard::Setup));
}

void SuperWorkerDetailTeamUI::Describe(Engine::Fields& fields) {
    fields("crewMemberTemplate", crewMemberTemplate);
    fields("crewContainer", crewContainer);
}
