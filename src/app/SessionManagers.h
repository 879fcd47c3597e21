#pragma once

#include "app/GameSession.h"

#include <memory>

/// What a GameSession hands out, kept out of its header. The plain managers are listed in the order in which they are
/// made, so each outlives those that were built on it; they are shared pointers so that no definition is needed here.
struct SessionManagers {
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Player> player;
    std::shared_ptr<GameInfoCache> gameInfoCache;
    std::shared_ptr<IncomeBoostManager> incomeBoostManager;
    std::shared_ptr<DailyRewardManager> dailyRewardManager;
    std::shared_ptr<DailyMissionManager> dailyMissionManager;
    std::shared_ptr<AchievementManager> achievementManager;
    std::shared_ptr<LeaderboardsManager> leaderboardsManager;
    std::shared_ptr<ReviewManager> reviewManager;
    std::shared_ptr<IdleRewardManager> idleRewardManager;
    std::shared_ptr<BoostRoulette> boostRoulette;
    std::shared_ptr<ArtifactObjectiveManager> artifactObjectiveManager;
    std::shared_ptr<GlobalResearchInfo> globalResearches;
    std::shared_ptr<HangarModifiersManager> globalHangarModifiers;
    std::shared_ptr<SuperWorkerManager> superWorkerManager;
    std::shared_ptr<BundleManager> bundleManager;
    std::shared_ptr<LocalNotificationManager> localNotificationManager;
    std::shared_ptr<OffersManager> offersManager;

    Engine::Ref<CoroutineRunner> coroutineRunner;
    Engine::Ref<IAPManager> iapManager;
    Engine::Ref<CollectionCenter> collectionCenter;
    Engine::Ref<ChallengeCenter> challengeCenter;
    Engine::Ref<ResearchCenter> researchCenter;
    Engine::Ref<AudioManager> audioManager;
    Engine::Ref<InstantBoostManager> instantBoostManager;
    Engine::Ref<PersistentUI> persistentUI;
    Engine::Ref<FeedbackManager> feedbackManager;
    Engine::Ref<SceneTransitionsUI> sceneTransition;
    Engine::Ref<RandomRewardManager> randomRewardManager;
    Engine::Ref<UniverseMap> universeMap;
    Engine::Ref<EndGameUI> endGameUI;
    Engine::Ref<TutorialManager> tutorial;
};
