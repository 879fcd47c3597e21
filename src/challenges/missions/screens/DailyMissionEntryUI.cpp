/*
 * Shows one mission slot by switching between two child components, one for an active mission and
 * one for a countdown. The entry activates the right child and hands it either the mission or its
 * place in the cooldown queue. The active state fills its row from the mission and its table row,
 * and a click passes the mission's instance id to the manager, which does the claiming or
 * replacing. The countdown reads its date from the player's missions and rewrites its label once a
 * second.
 */
#include "challenges/missions/screens/DailyMissionEntryUI.h"

#include "app/GameSession.h"
#include "challenges/missions/DailyMissionDatabases.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/screens/ChallengeRewardUI.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/colors/ColorCollections.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "rewards/models/RewardModels.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/widgets/RowColors.h"

ENGINE_REGISTER(DailyMissionEntryStateInProgress);
ENGINE_REGISTER(DailyMissionEntryStateCooldown);
ENGINE_REGISTER(DailyMissionEntryUI);

void DailyMissionEntryStateInProgress::Setup(std::shared_ptr<const DefinedDailyMission> definedMission) {
    // The parameter is empty after the move, so the lines below read the member, as SetupReward
    // and OnButtonClick do.
    mission = std::move(definedMission);
    Setup(static_cast<float>(mission->progress), static_cast<float>(mission->objective));
    SetupRow(mission->Mission());
    SetupReward();
}

void DailyMissionEntryStateInProgress::Describe(Engine::Fields& fields) {
    ProgressableElementUI::Describe(fields);
    fields("iconBackground", iconBackground);
    fields("missionDifficultyText", missionDifficultyText);
    fields("actionButtonText", actionButtonText);
    fields("reward", reward);
}

// One handler serves both states, because it chooses its action at the click. SetupComplete and
// SetupInProgress therefore change only the look of the button.
void DailyMissionEntryStateInProgress::SetupActionButton() {
    actionButton->OnClick.Add(this, &DailyMissionEntryStateInProgress::OnButtonClick);
}

void DailyMissionEntryStateInProgress::SetupComplete() {
    actionButton->GetImage()->SetSprite(ButtonSpriteDatabase::Instance().GetSmallButton(ButtonColors::Green));
    actionButtonText->SetText(Engine::Localization::Translate("Main/generic_claim"));
    actionButtonComplete->SetActive(true);
}

void DailyMissionEntryStateInProgress::SetupInProgress() {
    actionButton->GetImage()->SetSprite(ButtonSpriteDatabase::Instance().GetSmallButton(ButtonColors::Blue));
    actionButtonText->SetText(Engine::Localization::Translate("Main/mission_replace_button"));
    actionButtonComplete->SetActive(false);
}

void DailyMissionEntryStateInProgress::SetupRow(const DailyMission& row) {
    titleText->SetText(row.MissionName());
    descriptionText->SetText(row.MissionDescription());
    icon->SetSprite(row.Icon());
    // One plus sign for each step of difficulty, so 3 gives "+++". The value must not be negative,
    // since the cast would turn it into a huge length.
    missionDifficultyText->SetText(std::string(static_cast<std::size_t>(row.difficulty), '+'));
    // Without a palette for this difficulty the label and the icon background keep the colours
    // they had.
    if (const DailyMissionColorPalette* palette = ColorCollections::DailyMission().GetByDifficulty(row.difficulty)) {
        missionDifficultyText->SetColor(palette->fontColor);
        iconBackground->SetColor(palette->iconBackground);
    }
}

void DailyMissionEntryStateInProgress::SetupReward() {
    // A rolled mission holds one item at most, so the first id is enough. The check for an empty
    // list is needed because front() on an empty vector is undefined.
    const ItemRewardModel item(mission->rewardIds.empty() ? "" : mission->rewardIds.front(), 1);
    reward->Setup({item, CurrencyRewardModel(CurrencyType::Hard, mission->hardCurrencyReward), {}});
}

// Asks the mission itself and not the label, so the choice rests on the progress at the moment of
// the click.
void DailyMissionEntryStateInProgress::OnButtonClick() const {
    DailyMissionManager& manager = GameSession::Current()->DailyMissionManager();
    if (mission->IsComplete()) {
        manager.ClaimMissionReward(mission->missionInstanceId);
    } else {
        manager.ReplaceMission(mission->missionInstanceId);
    }
}

void DailyMissionEntryStateCooldown::Describe(Engine::Fields& fields) {
    fields("timeLeft", timeLeft);
}

// The loop has no end of its own. The dates are fetched again after each wait, so no reference to
// them is held while the routine sleeps.
Engine::Routine DailyMissionEntryStateCooldown::CountDown(std::size_t queued) {
    while (true) {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        const auto& dates = PlayerMissions::Current().DailyMissionsCooldownDates();
        // With two dates in the queue, places 0 and 1 count down to theirs, while place 2 falls
        // back to now and shows no time left.
        const Engine::DateTime date = queued < dates.size() ? dates[queued] : now;
        // A date that has passed is held at zero, so the label never shows a negative time.
        timeLeft->SetText(TimeFormatter::Format(std::max(date - now, Engine::TimeSpan{})));
        co_await Yielder::WaitOneSecond;
    }
}

void DailyMissionEntryUI::SetInProgressState(std::shared_ptr<const DefinedDailyMission> mission) {
    cooldown->SetActive(false);
    inProgress->SetActive(true);
    inProgress->Setup(std::move(mission));
}

// The argument is an index into the cooldown dates and not a slot number: with two active
// missions, slot 3 has place 1.
void DailyMissionEntryUI::SetCooldownState(std::size_t queued) {
    inProgress->SetActive(false);
    cooldown->SetActive(true);
    cooldown->Setup(queued);
}

void DailyMissionEntryUI::Describe(Engine::Fields& fields) {
    fields("inProgress", inProgress);
    fields("cooldown", cooldown);
    fields("background", background);
    fields("backgroundColors", backgroundColors);
}

void DailyMissionEntryUI::OnCreate() {
    ColorRowInTurn(*background, Object(), backgroundColors);
}
