/*
 * Counts what the player can collect in the challenge center and shows it on badges, one for each
 * tab and one for the total. ChallengeCenterNotifications listens to the events that change a
 * count, asks each tab notification below it for its number, hands that number back to be shown,
 * and adds it to the sum. A tab's badge belongs on the center's own screen, which may not exist
 * yet, so each tab notification remembers its count and draws it when the center opens.
 */
#include "challenges/screens/ChallengeCenterNotifications.h"

#include "app/GameSession.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/screens/ChallengeCenterUI.h"
#include "gamedata/Settings.h"
#include "inventory/Inventory.h"
#include "production/Player.h"
#include "ui/hud/BaseCommandTableTab.h"
#include "ui/toggles/TabUI.h"

ENGINE_REGISTER(ArtifactNotifications);
ENGINE_REGISTER(DailyMissionNotification);
ENGINE_REGISTER(ChallengeCenterNotifications);

namespace {

// Inactive children are searched too, so the anchor is found even while it is hidden.
Engine::Ref<Engine::SceneObject> BadgeAnchorOf(const Engine::Component& button) {
    return button.GetInChildren<NotificationBadgeAnchor>(Engine::Search::IncludeInactive)->Object();
}

/// Visits every event after which there may be more or less to collect.
template <class Visitor>
void ForEachCountChange(GameSession& session, Visitor visit) {
    visit(session.DailyMissionManager().OnMissionComplete);
    visit(session.DailyMissionManager().OnMissionRewardClaimed);
    visit(session.Player().Inventory().OnLootBoxConsumed);
    visit(session.ChallengeCenter()->OnChallengeCenterOpen);
    visit(session.ArtifactObjectiveManager().OnArtifactResourceUpgraded);
    // Each resource has its own wallet and event, so all of them have to be visited.
    for (ArtifactResourceWallet& wallet : session.Player().ArtifactResourcesWallets().Wallets()) {
        visit(wallet.OnChange);
    }
}

} // namespace

// The count is kept even if there is no screen to draw it on, and EvaluateNotifications uses it
// later.
void ChallengeTabNotification::SetNotificationCount(int newCount) {
    count = newCount;
    EvaluateNotifications();
}

// Needs the screen to exist, since it is dereferenced here. The subclass picks the tab through
// TabOf.
Engine::Ref<Engine::SceneObject> ChallengeTabNotification::Pivot() {
    return BadgeAnchorOf(*TabOf(*GameSession::Current()->ChallengeCenter()->ChallengeCenterUI()));
}

void ChallengeTabNotification::EvaluateNotifications() {
    if (GameSession::Current()->ChallengeCenter()->ChallengeCenterUI()) {
        Badge()->SetBadgeCount(count);
    }
}

// The center's opening also makes ChallengeCenterNotifications recount. The order of the two does
// not matter, because SetNotificationCount draws the badge again with the new number.
void ChallengeTabNotification::AddListeners() {
    RemoveListeners();
    GameSession::Current()->ChallengeCenter()->OnChallengeCenterOpen.Add(
        this, &ChallengeTabNotification::EvaluateNotifications);
}

void ChallengeTabNotification::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->ChallengeCenter()->OnChallengeCenterOpen.RemoveAll(this);
    }
}

int ArtifactNotifications::GetNotificationCount() const {
    return GameSession::Current()->ArtifactObjectiveManager().ClaimableCount();
}

Engine::Ref<TabButtonUI> ArtifactNotifications::TabOf(const ChallengeCenterUI& screen) const {
    return screen.ResourcesMissionsTab();
}

int DailyMissionNotification::GetNotificationCount() const {
    const PlayerMissions& missions = PlayerMissions::Current();
    // The invitation adds one until the player has visited the mission center, but not before
    // enough rockets have been launched.
    const bool isInvited =
        !missions.HasVisitedMissionCenter() &&
        GameSession::Current()->TotalRocketsLaunched() >= Settings::PlayerMissionsSettings::ROCKETS_TO_UNLOCK;
    const auto complete = std::ranges::count_if(missions.DailyMissions(), &DefinedDailyMission::IsComplete);
    // Two complete missions, one unopened chest and a pending invitation give 4.
    return static_cast<int>(complete + std::ssize(PlayerMissions::UnopenedChests())) + (isInvited ? 1 : 0);
}

Engine::Ref<TabButtonUI> DailyMissionNotification::TabOf(const ChallengeCenterUI& screen) const {
    return screen.DailyMissionsTab();
}

Engine::Ref<Engine::SceneObject> ChallengeCenterNotifications::Pivot() {
    return BadgeAnchorOf(*this);
}

void ChallengeCenterNotifications::EvaluateNotifications() {
    int total = 0;
    // Tab notifications are counted even while inactive, as the total must not depend on which of
    // them are showing.
    for (const auto& tabBadge : GetAllInChildren<ChallengeTabNotification>(Engine::Search::IncludeInactive)) {
        const int count = tabBadge->GetNotificationCount();
        tabBadge->SetNotificationCount(count);
        total += count;
    }
    // A locked tab shows 0 whatever the sum, though the tab notifications have already received
    // their own counts. Unlocked, counts of 2 and 4 show as 6.
    Badge()->SetBadgeCount(Get<BaseCommandTableTab>()->Locked() ? 0 : total);
}

void ChallengeCenterNotifications::AddListeners() {
    RemoveListeners();
    ForEachCountChange(*GameSession::Current(),
                       [this](auto& event) { event.Add(this, &ChallengeCenterNotifications::EvaluateNotifications); });
}

void ChallengeCenterNotifications::RemoveListeners() {
    // Without a session there are no events left to unsubscribe from.
    if (const auto session = GameSession::Current()) {
        ForEachCountChange(*session, [this](auto& event) { event.RemoveAll(this); });
    }
}
