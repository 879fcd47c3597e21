/*
 * Makes the managers of one session in stages and puts them where the session's accessors find
 * them. Plain objects over the saved models come first, then the managers made from templates,
 * then the initialization that relies on both, and at last the first screen. The session has to be
 * the current one before this starts, since managers look it up while they are made. Within a
 * stage the order matters as well wherever one manager is built from another.
 */
#include "app/SessionBuilder.h"

#include "accounts/cloud/CloudSaveWatcher.h"
#include "accounts/games/LeaderboardsManager.h"
#include "app/ApplicationSession.h"
#include "app/FirstScreen.h"
#include "app/SceneOwned.h"
#include "app/SessionClock.h"
#include "app/SessionManagers.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/instant/InstantBoostManager.h"
#include "boosts/roulette/BoostRoulette.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/achievements/AchievementManager.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/missions/DailyMissionManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/HangarDatabases.h"
#include "gamedata/databases/RewardDatabases.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "missions/results/EndGameUI.h"
#include "persistence/GameSessionModel.h"
#include "persistence/Persistence.h"
#include "production/Player.h"
#include "production/hangar/GameInfoCache.h"
#include "production/hangar/HangarModifiersManager.h"
#include "research/ResearchCenter.h"
#include "research/ResearchInfo.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/idle/IdleRewardManager.h"
#include "rewards/random/RandomRewardManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FirebaseUserPropertyManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/review/ReviewManager.h"
#include "store/bundles/BundleManager.h"
#include "store/offers/OffersManager.h"
#include "store/purchases/IAPManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/adaptation/KestFingerScript.h"
#include "ui/audio/AudioManager.h"
#include "ui/feedback/FeedbackManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "universe/UniverseMap.h"

// Parents the instance to the session's scene object, so it goes when that object goes. An
// inactive start lets the caller prepare the instance before it is switched on.
template <class Manager>
Engine::Ref<Manager> SessionBuilder::Make(std::string_view path, Engine::Start start) {
    return Engine::Instantiate<Manager>(path, &session.SceneObject(), start);
}

// The stages cannot be swapped: entering the first hangar uses the HUD from
// InstantiateSceneObjects(), and the later Initialize() calls reach managers that LoadModels()
// made.
void SessionBuilder::Build() {
    LoadModels();
    PreloadAssets();
    InstantiateSceneObjects();
    CompleteInitialization();
    FirstScreen::Show(session);
}

void SessionBuilder::LoadModels() {
    GameSessionModel& model = session.Model();
    managers.gameInfoCache = std::make_shared<GameInfoCache>();
    managers.analytics = std::make_shared<Analytics>(Persistence::GetAnalytics());
    // Takes the model of the analytics, so those have to be made first; the daily missions below
    // need the player in the same way.
    managers.player = std::make_shared<Player>(Persistence::GetPlayer(), managers.analytics->Model());
    managers.incomeBoostManager = std::make_shared<IncomeBoostManager>(model);
    managers.dailyRewardManager = std::make_shared<DailyRewardManager>();
    managers.dailyMissionManager = std::make_shared<DailyMissionManager>(managers.player->Missions());
    managers.achievementManager = std::make_shared<AchievementManager>();
    managers.leaderboardsManager = std::make_shared<LeaderboardsManager>();
    managers.reviewManager = std::make_shared<ReviewManager>();
    managers.idleRewardManager = std::make_shared<IdleRewardManager>();
    managers.boostRoulette = std::make_shared<BoostRoulette>(model.boostRouletteModel);
    managers.artifactObjectiveManager = std::make_shared<ArtifactObjectiveManager>(model.artifactResourceProgressModel);
    managers.globalResearches = std::make_shared<GlobalResearchInfo>(model.globalResearchModel);
    // The list carries a raw pointer, which keeps nothing alive: the global researches must be
    // made before this line and must last as long as the modifiers use them.
    managers.globalHangarModifiers =
        std::make_shared<HangarModifiersManager>(std::vector<IHangarModifiers*>{managers.globalResearches.get()});
    managers.superWorkerManager = std::make_shared<SuperWorkerManager>();
    managers.bundleManager = std::make_shared<BundleManager>();
    managers.localNotificationManager = std::make_shared<LocalNotificationManager>();
    Persistence::Flush(false);
}

void SessionBuilder::PreloadAssets() {
    // The returned databases are ignored here and below; the calls are made so that the first use
    // happens now and not during play.
    WorkerTemplateDatabase::Instance();
    WorkerTextureDatabase::Instance();
    // Those that the shop and the leaders' screen read, which would otherwise cost them their first frame.
    LootBoxObjectDatabase::Instance();
    IAPSpriteDatabase::Instance();
    SuperWorkerPortraitDatabase::Instance();
    HangarBackgroundDatabase::Instance();
    // Those that the first visitor of the random rewards reads, which would otherwise cost a frame in the hangar.
    RandomRewardActorTemplateDatabase::Instance();
    RandomRewardPortraitDatabase::Instance();
}

void SessionBuilder::InstantiateSceneObjects() {
    GameSessionModel& model = session.Model();
    session.SceneObject().Add<KestFingerScript>();
    managers.iapManager = Make<IAPManager>("Managers/IAPManager");
    managers.collectionCenter = Make<CollectionCenter>("Managers/CollectionCenter");
    managers.challengeCenter = Make<ChallengeCenter>("Managers/ChallengeCenter");
    managers.researchCenter = Make<ResearchCenter>("Managers/ResearchCenter");
    managers.audioManager = Make<AudioManager>("Managers/AudioManager");
    managers.instantBoostManager = Make<InstantBoostManager>("Managers/InstantBoostManager");
    // Make() passes on only a path and a start mode, so a manager from a template gets its part of
    // the save through Setup() afterwards. The random rewards and the tutorial follow the same
    // pattern.
    managers.instantBoostManager->Setup(model.instantBoost);

    // The HUD's hooks wait until the managers that they use are there.
    managers.persistentUI = Make<PersistentUI>("UI/PersistentUI", Engine::Start::Inactive);
    managers.persistentUI->Initialize();
    // Switched on while the HUD is still inactive, so the overlay is already in place when
    // InitializeGame() activates the HUD.
    managers.persistentUI->BlackOverlay()->SetActive(true);

    managers.feedbackManager = Make<FeedbackManager>("Managers/FeedbackManager");
    managers.sceneTransition = Make<SceneTransitionsUI>("Managers/SceneTransitions");
    managers.randomRewardManager = Make<RandomRewardManager>("Managers/RandomRewardManager");
    managers.randomRewardManager->Setup(model.randomRewards);
    managers.universeMap = Make<UniverseMap>("Managers/UniverseMapManager");
    // Made inactive like the HUD, but no later stage here switches it on.
    managers.endGameUI = Make<EndGameUI>("UI/EndGameUI", Engine::Start::Inactive);
    managers.tutorial = Make<TutorialManager>("Managers/TutorialManager");
    managers.tutorial->Setup(model.tutorial);
}

void SessionBuilder::CompleteInitialization() {
    // Comes before the first hangar is entered, unlike the Initialize() calls further down.
    managers.superWorkerManager->Initialize();
    // Made only at this point, so a manager that asks the session for the offers while it is being
    // made gets an InvalidOperation.
    managers.offersManager = std::make_shared<OffersManager>(session.Model().offersModel);
    session.StartCoroutine(ClockSessionTime(session));
    // Enters the first hangar, which has to happen before the event below announces it.
    InitializeGame();
    GameSession::OnGameSessionInitialized.Raise();

    // Owned by the scene object and not by the managers, so the watcher lasts until the removal
    // hooks of that tree have run.
    SceneOwned<CloudSaveWatcher>::AddTo(session.SceneObject());
    // From here on the managers are initialized after OnGameSessionInitialized was raised, so its
    // listeners cannot count on these calls having run.
    managers.dailyMissionManager->Initialize();
    managers.achievementManager->Initialize();
    managers.leaderboardsManager->Initialize();
    managers.bundleManager->Initialize();
    managers.offersManager->Initialize();
    managers.localNotificationManager->Initialize();
    // Belongs to the application and not to the session, so this call is repeated for each session
    // that is built.
    ApplicationSession::Firebase().UserPropertyManager().Initialize();
}

void SessionBuilder::InitializeGame() {
    // The loading scene loads Main additively, beside itself, so Main is made the active scene
    // explicitly before the hangar is entered.
    Engine::Scenes::SetActive("Main");
    managers.persistentUI->SetActive(true);
    // The stored hangar is entered by the same call as any later change of hangar, with the HUD
    // already active.
    session.ChangeGameContext(session.CurrentHangar());
    // Only the minor number is compared: going from 1.4.2 to 1.4.9 shows nothing, while going from
    // 1.4.9 to 1.5.0 shows the notes.
    if (Persistence::LoadedVersion().Minor() != session.Version().Minor()) {
        managers.persistentUI->ShowReleaseNotes();
    }
}

// Works through the session's accessors, which throw for a manager that is not there, so
// LoadModels() must have run. The managers are told to let go but are not destroyed here.
void SessionBuilder::DisposeManagers() {
    session.IncomeBoostManager().Dispose();
    session.DailyMissionManager().Dispose();
    session.AchievementManager().Dispose();
    session.IdleRewardManager().Dispose();
    session.SuperWorkerManager().Dispose();
    session.BundleManager().Dispose();
}
