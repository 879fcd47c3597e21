/*
 * Runs one game on top of its save document: it prepares the save, builds the managers and moves
 * the player between hangars. Progress is read and written through Model(), which is part of the
 * document, while the set of regions and the next hangar to unlock are derived from it and brought
 * up to date on an unlock. At most one space centre is active, and its hangar is saved before it
 * is left for another. Terminate stops saving before it takes anything down.
 */
#include "app/GameSession.h"

#include "app/ApplicationSession.h"
#include "app/SceneOwned.h"
#include "app/SessionBuilder.h"
#include "app/SessionManagers.h"
#include "app/SpaceCenterSession.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "foundation/routines/CoroutineRunner.h"
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionManager.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/SaveRepair.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "rewards/idle/IdleRewardManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSceneObject.h"
#include "ui/hud/PersistentUI.h"

Engine::Ref<GameSession> GameSession::Current() {
    return ApplicationSession::GameSession();
}

GameSession::GameSession(Engine::SceneObject& newSceneObject)
    : managers(std::make_unique<SessionManagers>()), sceneObject(newSceneObject) {
    managers->coroutineRunner = sceneObject->Add<::CoroutineRunner>();
}

GameSession::~GameSession() = default;

void GameSession::Initialize() {
    GameSessionModel& model = Persistence::GetGameSession();
    // Model() throws until the document is set, and the refresh of the next hangar further down
    // goes through it.
    document = Persistence::GameSaveFile();
    SaveRepair::Repair(document->Model());
    document->Model().AdoptClock();
    // The callback looks the session up on each call instead of holding this one, so it answers 0
    // when no session is current.
    BalanceDatabase::Initialize([] {
        const Engine::Ref<GameSession> session = Current();
        return session ? session->TotalRocketsLaunched() : 0;
    });
    availableRegions = GetAvailableRegions(model.availableHangars);
    RefreshNextHangarToUnlock();
    SessionBuilder(*this, *managers).Build();
}

void GameSession::Terminate() {
    // Saving stops first, so nothing in the teardown can write through Save or SaveHangar.
    StopSaving();
    // The object must go even from a session that was only half built.
    Engine::Guard("GameSession::Terminate", [this] {
        LeaveSpaceCenter();
        SessionBuilder(*this, *managers).DisposeManagers();
    });
    sceneObject->SetActive(false);
    sceneObject->Destroy();
}

void GameSession::ChangeGameContext(HangarId hangarId) {
    if (!CanTransitionToHangar(hangarId)) {
        return;
    }
    if (activeSpaceCenter) {
        // Choosing the hangar that is already active rebuilds nothing; it only brings the UI back
        // and raises the event again.
        if (activeSpaceCenter->Id() == hangarId) {
            PersistentUI()->EnableAll();
            OnSpaceCenterInitialized.Raise();
            return;
        }
        SaveHangar(&activeSpaceCenter->GameInfo(), true);
        LeaveSpaceCenter();
    }
    GameInfo& gameInfo = *GameInfoCache().Get(hangarId, true);
    Model().currentHangar = hangarId;
    AwaitIdleReward();

    Engine::SceneObject& context = *Engine::SceneObject::Create("GameContext", sceneObject);
    activeSpaceCenter = SceneOwned<SpaceCenterSession>::AddTo(context, context, gameInfo);
    activeSpaceCenter->OnGameContextInitialized.Add(this, &GameSession::HandleGameContextInitialized);
    activeSpaceCenter->SetAsActive();
}

void GameSession::HandleGameContextInitialized() {
    // The mission object is reached through the space centre, so the session passes its event on
    // and listeners need not subscribe anew after a change of hangar.
    activeSpaceCenter->Mission()->OnMissionStart.Add(this, [this] { OnMissionStart.Raise(); });
    OnSpaceCenterInitialized.Raise();
}

void GameSession::LeaveSpaceCenter() {
    if (activeSpaceCenter) {
        activeSpaceCenter->SetAsInactive();
        activeSpaceCenter = nullptr;
    }
}

bool GameSession::CanTransitionToHangar(HangarId hangarId) const {
    return std::ranges::count(AvailableHangars(), hangarId) > 0;
}

bool GameSession::UnlockHangar(HangarId hangarId) {
    const HangarBalance* balance = BalanceDatabase::Instance().GetHangarBalance(hangarId);
    // Spend is the last test because it takes the money: with 9 launches where 10 are needed, the
    // wallet is not touched.
    if (!balance || CanTransitionToHangar(hangarId) || TotalRocketsLaunched() < balance->RocketsToUnlock() ||
        !Player().SoftCurrencyWallet().Spend(balance->UnlockCost())) {
        return false;
    }
    Model().availableHangars.push_back(hangarId);
    availableRegions.insert(balance->RegionId());
    RefreshNextHangarToUnlock();
    OnHangarUnlocked.Raise(hangarId);
    return true;
}

void GameSession::RefreshNextHangarToUnlock() {
    const std::vector<HangarBalance>& hangars = BalanceDatabase::Instance().GetAllHangarsBalance();
    const auto isAvailable = [this](HangarId hangar) { return CanTransitionToHangar(hangar); };
    // Takes the first hangar in balance order that is not available. With 1 and 2 owned out of 1,
    // 2 and 3, that is 3; once 3 is owned as well, the result is Invalid.
    const auto locked = std::ranges::find_if_not(hangars, isAvailable, &HangarBalance::HangarId);
    const HangarId next = locked == hangars.end() ? HangarId::Invalid : locked->HangarId();
    // The exchange stores the new value and returns the old one, so the event is raised only on a
    // change, and not when nothing is left to unlock.
    if (std::exchange(nextHangarToUnlock, next) != next && next != HangarId::Invalid) {
        OnHangarAvailableToBePurchased.Raise(next);
    }
}

// Needs an active space centre. The total rises before the event, so listeners read the new count.
void GameSession::LaunchRockets(int rockets) {
    Model().totalRocketsLaunched += rockets;
    Analytics().LaunchRocket(activeSpaceCenter->GameInfo().FloorCount());
    OnRocketLaunched.Raise();
    AnalyticsManager::PlayerProgression();
    if (std::ranges::count(Settings::AnalyticsSettings::ANALYTICS_ROCKETS, TotalRocketsLaunched()) > 0) {
        AnalyticsManager::RocketsLaunched(TotalRocketsLaunched());
    }
}

void GameSession::Save(bool forceUpload) {
    Save(activeSpaceCenter ? &activeSpaceCenter->GameInfo() : nullptr, forceUpload);
}

void GameSession::Save(GameInfo* gameInfo, bool forceUpload) {
    if (maySave) {
        // The open offer and the wheel are settled first, so that what they change can still go
        // into the save being flushed.
        if (managers->idleRewardManager) {
            managers->idleRewardManager->SaveOpenOffer();
        }
        if (const auto hud = PersistentUI()) {
            if (const auto wheel = hud->BoostRouletteUI().Instance()) {
                wheel->LeaveBeforeSave();
            }
        }
        SaveHangar(gameInfo, true);
        Persistence::UpdateAnalytics(Analytics());
        Persistence::Flush(forceUpload);
    }
}

void GameSession::SaveHangar(GameInfo* gameInfo, bool updateLastGameTime) {
    if (!gameInfo || !maySave) {
        return;
    }
    // The last game time stands still while an idle reward is unclaimed or awaited; a new stamp
    // would wipe out the time away that the reward is counted from.
    if (updateLastGameTime && gameInfo->ClaimedIdleReward() && !isAwaitingIdleReward) {
        gameInfo->UpdateLastGameTime();
    }
    Persistence::UpdateHangar(*gameInfo);
}

Engine::RoutineHandle GameSession::StartCoroutine(Engine::Routine routine) {
    return CoroutineRunner()->StartRoutine(std::move(routine));
}

Engine::Ref<SpaceCenterSession> GameSession::ActiveSpaceCenter() const {
    return activeSpaceCenter;
}

HangarId GameSession::CurrentHangar() const {
    return Model().currentHangar;
}

const std::vector<HangarId>& GameSession::AvailableHangars() const {
    return Model().availableHangars;
}

const std::set<int>& GameSession::AvailableRegions() const {
    return availableRegions;
}

std::set<int> GameSession::GetAvailableRegions(std::span<const HangarId> hangars) {
    std::set<int> regions;
    for (const HangarId hangar : hangars) {
        regions.insert(BalanceDatabase::Instance().GetRegion(hangar));
    }
    return regions;
}

HangarId GameSession::HighestHangar() const {
    return AvailableHangars().empty() ? HangarId::FirstHangar : std::ranges::max(AvailableHangars());
}

// Counts from the highest owned hangar and ignores gaps. With 1 and 3 owned out of 1 to 4, it asks
// for the one after 3, while NextHangarToUnlock gives 2.
std::optional<HangarId> GameSession::NextHangar() const {
    const HangarBalance* next = BalanceDatabase::Instance().GetNextHangar(HighestHangar());
    return next ? std::optional(next->HangarId()) : std::nullopt;
}

HangarId GameSession::NextHangarToUnlock() const {
    return nextHangarToUnlock;
}

int GameSession::CurrentRegion() const {
    // The set is sorted, so its last element is the highest region reached, which need not be that
    // of the current hangar: regions 1 and 3 give 3.
    return availableRegions.empty() ? 0 : *availableRegions.rbegin();
}

int GameSession::TotalRocketsLaunched() const {
    return Model().totalRocketsLaunched;
}

const SemanticVersion& GameSession::Version() const {
    return Model().version;
}

// Hands out a reference into the save document, so changes made through it need no copying back.
GameSessionModel& GameSession::Model() const {
    if (!document) {
        throw Engine::InvalidOperation("The game session has not loaded its save yet.");
    }
    return document->Model().gameSessionModel;
}

TutorialModel& GameSession::TutorialModel() const {
    return Model().tutorial;
}

EndGameModel& GameSession::EndGameModel() const {
    return Model().endGameModel;
}

Engine::SceneObject& GameSession::SceneObject() const {
    return *sceneObject;
}
