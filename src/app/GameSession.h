#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/HangarId.h"

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Engine {
class SceneObject;
}

class AchievementManager;
class Analytics;
class ArtifactObjectiveManager;
class AudioManager;
class BoostRoulette;
class BundleManager;
class ChallengeCenter;
class CollectionCenter;
class CoroutineRunner;
class DailyMissionManager;
class DailyRewardManager;
class EndGameModel;
class EndGameUI;
class FeedbackManager;
class GameInfo;
class GameSaveFile;
class GameInfoCache;
class GlobalResearchInfo;
class HangarModifiersManager;
class IAPManager;
class IdleRewardManager;
class IncomeBoostManager;
class InstantBoostManager;
class LeaderboardsManager;
class LocalNotificationManager;
class OffersManager;
class PersistentUI;
class Player;
class RandomRewardManager;
class ResearchCenter;
class ReviewManager;
class SceneTransitionsUI;
class SemanticVersion;
class SpaceCenterSession;
class SuperWorkerManager;
class TutorialManager;
class UniverseMap;

struct GameSessionModel;
struct SessionManagers;
struct TutorialModel;

/// One running game. It builds every session-wide manager over the save and hands them out, so features reach each
/// other through Current(). It also keeps which hangars are open and which one is on screen, counts launches and saves.
///
/// Its scene object owns it, so it is still there for every manager that dies with that object.
class GameSession : public Engine::Tracked {
public:
    /// Raised once for each session, when its first hangar has been built.
    inline static Engine::Event<> OnGameSessionInitialized;

    /// A hangar was built, or the one on screen was entered again.
    Engine::Event<> OnSpaceCenterInitialized;
    Engine::Event<> OnMissionStart;
    Engine::Event<> OnRocketLaunched;
    Engine::Event<HangarId> OnHangarUnlocked;
    Engine::Event<HangarId> OnHangarAvailableToBePurchased;

    /// None before the first game and during a reload.
    static Engine::Ref<GameSession> Current();

    explicit GameSession(Engine::SceneObject& newSceneObject);
    ~GameSession() override;

    /// Managers read Current() while they are made, so this must be the current session already.
    void Initialize();
    /// Takes the game down for a reload, without saving.
    void Terminate();

    /// Enters a hangar; one that is not available is ignored.
    void ChangeGameContext(HangarId hangarId);
    bool CanTransitionToHangar(HangarId hangarId) const;
    /// Buys a hangar, if enough rockets have flown and the coins suffice. Neither enters it nor saves.
    bool UnlockHangar(HangarId hangarId);
    void LaunchRockets(int rockets);

    /// Saves with the hangar on screen. Forcing skips the cloud upload's cooldown.
    void Save(bool forceUpload);
    void Save(GameInfo* gameInfo, bool forceUpload);
    /// Stores one hangar in the save document without touching the disk.
    void SaveHangar(GameInfo* gameInfo, bool updateLastGameTime);
    /// Nothing that happens from now on reaches the disk.
    void StopSaving() { maySave = false; }
    bool MaySave() const { return maySave; }
    /// From a pause or the entering of a hangar until the idle reward is offered, saves keep the hangar's last game
    /// time, because that is all there is to tell how long the player was away.
    void AwaitIdleReward() { isAwaitingIdleReward = true; }
    /// After the pause's own save, and before anything answers the return: the idle reward notes the time away.
    void HandlePause(bool paused);
    void MarkIdleRewardOffered() { isAwaitingIdleReward = false; }
    bool IsAwaitingIdleReward() const { return isAwaitingIdleReward; }

    /// Runs a routine that ends with the session.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    void StopCoroutine(const Engine::RoutineHandle& routine) const { routine.Stop(); }

    /// None only while one hangar gives way to another.
    Engine::Ref<SpaceCenterSession> ActiveSpaceCenter() const;
    HangarId CurrentHangar() const;
    /// In unlock order. The tutorial's greeting leaves it empty for a while.
    const std::vector<HangarId>& AvailableHangars() const;
    const std::set<int>& AvailableRegions() const;
    static std::set<int> GetAvailableRegions(std::span<const HangarId> hangars);
    HangarId HighestHangar() const;
    /// The hangar after the highest available one.
    std::optional<HangarId> NextHangar() const;
    /// HangarId::Invalid when every hangar is available.
    HangarId NextHangarToUnlock() const;
    int CurrentRegion() const;
    int TotalRocketsLaunched() const;
    const SemanticVersion& Version() const;

    GameSessionModel& Model() const;
    ::TutorialModel& TutorialModel() const;
    ::EndGameModel& EndGameModel() const;
    /// The parent of every manager that is made from a template.
    Engine::SceneObject& SceneObject() const;

    /// A manager that Initialize() has not reached yet throws InvalidOperation, or is null if it is a component.
    ::Analytics& Analytics() const;
    ::Player& Player() const;
    ::GameInfoCache& GameInfoCache() const;
    ::IncomeBoostManager& IncomeBoostManager() const;
    ::DailyRewardManager& DailyRewardManager() const;
    ::DailyMissionManager& DailyMissionManager() const;
    ::AchievementManager& AchievementManager() const;
    ::LeaderboardsManager& LeaderboardsManager() const;
    ::ReviewManager& ReviewManager() const;
    ::IdleRewardManager& IdleRewardManager() const;
    ::BoostRoulette& BoostRoulette() const;
    ::ArtifactObjectiveManager& ArtifactObjectiveManager() const;
    GlobalResearchInfo& GlobalResearches() const;
    HangarModifiersManager& GlobalHangarModifiers() const;
    ::SuperWorkerManager& SuperWorkerManager() const;
    ::BundleManager& BundleManager() const;
    ::LocalNotificationManager& LocalNotificationManager() const;
    ::OffersManager& OffersManager() const;

    Engine::Ref<::CoroutineRunner> CoroutineRunner() const;
    Engine::Ref<::IAPManager> IAPManager() const;
    Engine::Ref<::CollectionCenter> CollectionCenter() const;
    Engine::Ref<::ChallengeCenter> ChallengeCenter() const;
    Engine::Ref<::ResearchCenter> ResearchCenter() const;
    Engine::Ref<::AudioManager> AudioManager() const;
    Engine::Ref<::InstantBoostManager> InstantBoostManager() const;
    Engine::Ref<::PersistentUI> PersistentUI() const;
    Engine::Ref<::FeedbackManager> FeedbackManager() const;
    Engine::Ref<SceneTransitionsUI> SceneTransition() const;
    Engine::Ref<::RandomRewardManager> RandomRewardManager() const;
    Engine::Ref<::UniverseMap> UniverseMap() const;
    Engine::Ref<::EndGameUI> EndGameUI() const;
    Engine::Ref<TutorialManager> Tutorial() const;

private:
    void RefreshNextHangarToUnlock();
    void LeaveSpaceCenter();
    void HandleGameContextInitialized();

    /// Declared first, so that the records outlive everything that points into them.
    std::shared_ptr<GameSaveFile> document;
    std::unique_ptr<SessionManagers> managers;
    Engine::Ref<Engine::SceneObject> sceneObject;
    Engine::Ref<SpaceCenterSession> activeSpaceCenter;
    std::set<int> availableRegions;
    HangarId nextHangarToUnlock = HangarId::Invalid;
    bool isAwaitingIdleReward = true;
    bool maySave = true;
};
