/*
 * Hands out the members of the session's SessionManagers through one getter each. The getters of
 * the plain managers pass a shared pointer through Require and return a reference, so callers
 * treat those managers as present. The other getters return an Engine::Ref as it stands, which can
 * be empty and is the caller's to check. Nothing is made here: a getter finds only what was put
 * into the struct before the call, so a manager that asks for another one in its constructor
 * depends on the order of creation.
 */
#include "app/SessionManagers.h"

#include "app/Require.h"

// The return type needs no leading :: because it is read before the class scope begins; inside the
// body, Analytics would mean this method and no longer the type.
Analytics& GameSession::Analytics() const {
    return Require(managers->analytics);
}

Player& GameSession::Player() const {
    return Require(managers->player);
}

GameInfoCache& GameSession::GameInfoCache() const {
    return Require(managers->gameInfoCache);
}

// IncomeBoostManager::Current() comes through here. The pointer can be set only after that
// manager's constructor has returned, so code that the constructor runs cannot reach the manager
// this way.
IncomeBoostManager& GameSession::IncomeBoostManager() const {
    return Require(managers->incomeBoostManager);
}

DailyRewardManager& GameSession::DailyRewardManager() const {
    return Require(managers->dailyRewardManager);
}

DailyMissionManager& GameSession::DailyMissionManager() const {
    return Require(managers->dailyMissionManager);
}

AchievementManager& GameSession::AchievementManager() const {
    return Require(managers->achievementManager);
}

LeaderboardsManager& GameSession::LeaderboardsManager() const {
    return Require(managers->leaderboardsManager);
}

ReviewManager& GameSession::ReviewManager() const {
    return Require(managers->reviewManager);
}

IdleRewardManager& GameSession::IdleRewardManager() const {
    return Require(managers->idleRewardManager);
}

BoostRoulette& GameSession::BoostRoulette() const {
    return Require(managers->boostRoulette);
}

ArtifactObjectiveManager& GameSession::ArtifactObjectiveManager() const {
    return Require(managers->artifactObjectiveManager);
}

GlobalResearchInfo& GameSession::GlobalResearches() const {
    return Require(managers->globalResearches);
}

HangarModifiersManager& GameSession::GlobalHangarModifiers() const {
    return Require(managers->globalHangarModifiers);
}

SuperWorkerManager& GameSession::SuperWorkerManager() const {
    return Require(managers->superWorkerManager);
}

BundleManager& GameSession::BundleManager() const {
    return Require(managers->bundleManager);
}

LocalNotificationManager& GameSession::LocalNotificationManager() const {
    return Require(managers->localNotificationManager);
}

OffersManager& GameSession::OffersManager() const {
    return Require(managers->offersManager);
}

// The constructor of IncomeBoostManager dereferences this result to host its timer, so the runner
// has to be in the struct before that manager is made.
Engine::Ref<CoroutineRunner> GameSession::CoroutineRunner() const {
    return managers->coroutineRunner;
}

Engine::Ref<IAPManager> GameSession::IAPManager() const {
    return managers->iapManager;
}

Engine::Ref<CollectionCenter> GameSession::CollectionCenter() const {
    return managers->collectionCenter;
}

Engine::Ref<ChallengeCenter> GameSession::ChallengeCenter() const {
    return managers->challengeCenter;
}

Engine::Ref<ResearchCenter> GameSession::ResearchCenter() const {
    return managers->researchCenter;
}

Engine::Ref<AudioManager> GameSession::AudioManager() const {
    return managers->audioManager;
}

Engine::Ref<InstantBoostManager> GameSession::InstantBoostManager() const {
    return managers->instantBoostManager;
}

Engine::Ref<PersistentUI> GameSession::PersistentUI() const {
    return managers->persistentUI;
}

Engine::Ref<FeedbackManager> GameSession::FeedbackManager() const {
    return managers->feedbackManager;
}

Engine::Ref<SceneTransitionsUI> GameSession::SceneTransition() const {
    return managers->sceneTransition;
}

Engine::Ref<RandomRewardManager> GameSession::RandomRewardManager() const {
    return managers->randomRewardManager;
}

Engine::Ref<UniverseMap> GameSession::UniverseMap() const {
    return managers->universeMap;
}

Engine::Ref<EndGameUI> GameSession::EndGameUI() const {
    return managers->endGameUI;
}

Engine::Ref<TutorialManager> GameSession::Tutorial() const {
    return managers->tutorial;
}
