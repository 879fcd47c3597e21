/*
 * Drives a launch from the roll-out to the results. StartGame hooks into the launch controller,
 * whose ready event leads through LaunchRocket to Prepare, and only then does Tick begin to spawn
 * targets and cue the companion. Each target reports back to HandleCollectibleExpired, which times
 * the next one or, after the last, starts the ending. Skip and the ordinary ending meet in End,
 * which clears the scene, waits for open pages and popups to go, shows the results and destroys
 * this object.
 */
#include "missions/launch/RocketLaunchMinigame.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Collections.h"
#include "foundation/routines/ComponentExtensions.h"
#include "missions/EndGameModel.h"
#include "missions/MissionManager.h"
#include "missions/launch/LaunchController.h"
#include "missions/launch/MinigameCollectible.h"
#include "missions/launch/MinigameCompanion.h"
#include "missions/rockets/RocketManager.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/workers/AnimateChar.h"
#include "production/workers/Worker.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "tutorial/TutorialManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/ICommandTableTab.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

ENGINE_REGISTER(RocketLaunchMinigame);

namespace {

constexpr float PreLaunchLineDelay = 1;
constexpr float ReactionDelay = 0.5f;
constexpr float PauseBetweenTargets = 1;
constexpr float MusicFadeInPerFrame = 0.005f;

bool IsMainTutorialRunning() {
    return GameSession::Current()->Tutorial()->InProgress(TutorialSequenceId::Main);
}

int DrawTargetCount() {
    using namespace RemoteSettings::Minigame;
    // The main tutorial has a fixed count. Otherwise both limits are included: a minimum of 3 and
    // a maximum of 5 give 3, 4 or 5 targets.
    const int count = IsMainTutorialRunning()
                          ? TutorialButtons.Value()
                          : Engine::Random::Range(MinimumButtons.Value(), MaximumButtons.Value() + 1);
    // Only a resolved target ends the game.
    return std::max(count, 1);
}

void SendWorkersToWatch(const MissionManager& mission) {
    for (const auto& floor : mission.EngineerWorkAreas()) {
        for (const auto& worker : floor->Workers()) {
            worker->StopWork();
            worker->CharAnimator()->Commemoration();
        }
    }
    for (const auto& worker : mission.DelivererWorkArea()->Workers()) {
        worker->StopWork();
        worker->CharAnimator()->Idle(false);
    }
}

} // namespace

// Narrower than the test in DrawTargetCount: if the main tutorial is still running at a second
// launch, the tutorial's target count applies but its hints do not.
bool RocketLaunchMinigame::IsTutorialLaunch() {
    return IsMainTutorialRunning() && GameSession::Current()->TotalRocketsLaunched() == 0;
}

void RocketLaunchMinigame::Describe(Engine::Fields& fields) {
    fields("collectible", collectible);
    fields("collectiblesParents", collectiblesParents);
    fields("collectibleSpawnIntervalRange", collectibleSpawnIntervalRange);
    fields.Optional("skipTimeScale", skipTimeScale);
    fields.Optional("startMinigameDelay", startMinigameDelay);
    fields.Optional("endMinigameDelay", endMinigameDelay);
    fields.Optional("endUIDelay", endUIDelay);
}

void RocketLaunchMinigame::OnCreate() {
    companion = GetInChildren<MinigameCompanion>(Engine::Search::IncludeInactive);
    companion->SetActive(false);
    minigameAnimator = Get<Engine::Animator>();
    collectiblesToBeSpawned = DrawTargetCount();
}

void RocketLaunchMinigame::StartGame(RocketManager& rocket, Engine::SceneObject& platform) {
    const SpaceCenterSession& spaceCenter = *SpaceCenterSession::Current();
    launchController = spaceCenter.CameraManager()->LaunchController();
    // Both listeners are in place before the camera and the rocket are set going, so no event of
    // theirs can be missed. End removes them.
    launchController->OnReadyToLaunch.Add(this, &RocketLaunchMinigame::LaunchRocket);
    launchController->OnPlatformReached.Add(this, &RocketLaunchMinigame::CompanionPreparationDialog);
    launchController->EnableFollow(rocket, platform);
    rocket.PrepareToLaunchRocket();

    // Nothing is collected yet, so this sets the results to 0, and HandleCollectibleExpired adds
    // to them from there.
    GameSession::Current()->EndGameModel().SetHardCurrencyEarned(StarCreditsEarned());
    ComponentExtensions::DelayCall(*this, PreLaunchLineDelay, [this] { CompanionPreLaunchDialog(); });
    SendWorkersToWatch(*spaceCenter.Mission());
}

int RocketLaunchMinigame::StarCreditsEarned() const {
    return collectiblesCollected * RemoteSettings::Minigame::StarCreditsReward.Value();
}

void RocketLaunchMinigame::SetCanSkip(bool allowed) {
    canSkip = allowed;
    OnSkipChanged.Raise(allowed);
}

void RocketLaunchMinigame::LaunchRocket() {
    // No skipping from here until Prepare is through.
    SetCanSkip(false);
    StartRoutine(Prepare());
}

Engine::Routine RocketLaunchMinigame::Prepare() {
    co_await Engine::Seconds(startMinigameDelay);
    // Undoes the speed-up that Skip may have set, so that the targets come at normal speed.
    Engine::Time::SetScale(1);
    // Gives back the skip even if it was used during the roll-out. With minigameReadyToStart set,
    // the next one ends the game instead of speeding it up.
    SetCanSkip(true);
    minigameReadyToStart = true;
    OnMinigameReadyToStart.Raise();
}

void RocketLaunchMinigame::Tick() {
    if (!minigameReadyToStart || isOver) {
        return;
    }
    // The count falls at each spawn, so this is reached one frame after the last target appears.
    // That target is still in play, and its outcome starts the ending.
    if (collectiblesToBeSpawned <= 0) {
        isOver = true;
        return;
    }
    const double now = Engine::Time::Now();
    // The time starts at 0, so the first target comes on the first frame after Prepare.
    if (now > nextCollectibleSpawnTime) {
        // A provisional time, beyond the target's life; its outcome sets the real one. With an
        // interval of 2, a target spawned at 10 puts the next at 15, but completing it at 11 moves
        // that to 11 + 2 + 1 = 14.
        nextCollectibleSpawnTime = now + MinigameCollectible::LIFE_TIME_SECONDS + DrawSpawnInterval();
        --collectiblesToBeSpawned;
        SpawnCollectible();
    }
    // Has to follow the spawn. It copies the new spawn time, where the old one is already past and
    // would make the companion speak again on the next frame, and it places the companion by the
    // new target's area.
    if (now > nextCompanionDialogTime) {
        nextCompanionDialogTime = nextCollectibleSpawnTime;
        CompanionMinigameDialog(std::nullopt);
    }
}

float RocketLaunchMinigame::DrawSpawnInterval() const {
    return Engine::Random::Range(collectibleSpawnIntervalRange.x, collectibleSpawnIntervalRange.y);
}

void RocketLaunchMinigame::SpawnCollectible() {
    currentCollectibleParent = EnumerableExtensions::Random(collectiblesParents);
    const auto target = collectible.Instantiate(&currentCollectibleParent->Object());
    // The same setting is added to the results in HandleCollectibleExpired, so what the target
    // pays and what the results show agree.
    target->Setup(*currentCollectibleParent, RemoteSettings::Minigame::StarCreditsReward.Value());
    // The target only says whether it was completed, so its taps tell the rest: 4 taps of 9 are
    // Missed, none are Untouched.
    target->OnCollectibleExpired.Add(this, [this, target](bool completed) {
        using enum MinigameTargetOutcome;
        HandleCollectibleExpired(completed ? Completed : target->WasTapped() ? Missed : Untouched);
    });
    PlaySound(&SoundEffectsManager::MinigameStartRadio);
}

void RocketLaunchMinigame::HandleCollectibleExpired(MinigameTargetOutcome outcome) {
    const bool completed = outcome == MinigameTargetOutcome::Completed;
    GameSession& session = *GameSession::Current();
    session.Analytics().CompleteMinigameInteraction(completed);
    OnCollectibleExpired.Raise(completed);

    nextCollectibleSpawnTime = Engine::Time::Now() + DrawSpawnInterval() + PauseBetweenTargets;
    // The next line waits for the next target, which leaves the reaction on screen until then.
    nextCompanionDialogTime = nextCollectibleSpawnTime;
    if (completed) {
        ++collectiblesCollected;
        EndGameModel& results = session.EndGameModel();
        // Only the figure for the results. The target pays the wallet itself.
        results.SetHardCurrencyEarned(results.HardCurrencyEarned() +
                                      RemoteSettings::Minigame::StarCreditsReward.Value());
    } else {
        minigameAnimator->SetTrigger("NegativeFeedback");
    }
    // A reaction is drawn from the latest target's line, so it has to come before the next target.
    // Half a second does, as PauseBetweenTargets keeps that one at least a second away.
    ComponentExtensions::DelayCall(*this, ReactionDelay, [this, outcome] { CompanionMinigameDialog(outcome); });
    if (collectiblesToBeSpawned <= 0) {
        StartRoutine(EndAfterLastTarget());
    }
}

void RocketLaunchMinigame::Skip() {
    GameSession::Current()->AudioManager()->SoundEffectsManager()->Stop();
    if (!canSkip) {
        return;
    }
    // Each press uses up the skip. One during the roll-out gets it back in Prepare, while one in
    // the game is final.
    SetCanSkip(false);
    // Before the game is ready a skip only makes time run faster, tenfold by default, until
    // Prepare sets it back.
    if (!minigameReadyToStart) {
        Engine::Time::SetScale(skipTimeScale);
        return;
    }
    AnalyticsManager::SkipMinigame();
    // Stops Tick, so no target or line appears while End is waiting.
    isOver = true;
    StartRoutine(End());
}

Engine::Routine RocketLaunchMinigame::EndAfterLastTarget() {
    // Leaves time for the last reaction, which comes half a second after the outcome.
    co_await Engine::Seconds(endMinigameDelay);
    co_await End();
}

Engine::Routine RocketLaunchMinigame::End() {
    // A skip may overtake the ordinary ending, or come in the middle of it.
    if (std::exchange(isEnding, true)) {
        // Only the first caller gets past this. If a skip comes during the wait in
        // EndAfterLastTarget, that routine later arrives here and does nothing.
        co_return;
    }
    launchController->OnReadyToLaunch.RemoveAll(this);
    launchController->OnPlatformReached.RemoveAll(this);
    DestroyCompanion();
    // A target that is still unresolved goes without an outcome and without pay.
    DestroyCollectibles();
    launchController->EndMinigame();
    GameSession::Current()->AudioManager()->MusicManager()->FadeVolumeIn(MusicFadeInPerFrame);
    PlaySound(&SoundEffectsManager::LaunchSuccess);

    co_await Engine::Seconds(endUIDelay);
    // The results hide the tab bar and hold the back key, so a page opened in flight would cover them for good.
    const auto hud = GameSession::Current()->PersistentUI();
    while (const auto tab = hud->CommandTableUI()->ActiveTab()) {
        tab->OnDeselect();
        // Gives the frame back between tries. Without the wait, a tab that stays active would hang
        // the loop.
        co_await Engine::NextFrame();
    }
    // Nor may they come over a popup that waits for an answer, such as the idle reward after an absence: only the top
    // screen can close, so the popup would wait beneath them for good. What is left closes once it has been answered.
    while (const auto screen = hud->CloseableUIManager()->CurrentOpen()) {
        hud->CloseableUIManager()->Close(screen);
        co_await Engine::NextFrame();
    }
    hud->ObjectiveManagerUI()->ShowEndgameUI(StarCreditsEarned(), true);
    OnMinigameEnd.Raise();
    // Comes last, since the lines above still use this object's members and listeners.
    Object().Destroy();
}

void RocketLaunchMinigame::DestroyCompanion() {
    companion->Object().Destroy();
}

void RocketLaunchMinigame::DestroyCollectibles() {
    for (const auto& target : GetAllInChildren<MinigameCollectible>(Engine::Search::IncludeInactive)) {
        target->Object().Destroy();
    }
}

void RocketLaunchMinigame::ShowCompanion(MinigameCompanionPhase phase, std::optional<MinigameTargetOutcome> outcome) {
    // End destroys the companion but this object lives on until the results open, so a delayed
    // reaction may still arrive.
    if (companion) {
        companion->Show(phase, GetNextParent(currentCollectibleParent), outcome);
    }
}

// Gives the area after the given one, going round: of three areas the first leads to the second
// and the third to the first. This keeps the companion off the target's own area when there are at
// least two. Before the first spawn there is no current area, so the search fails and the first
// one is used. The list must not be empty, as at() would throw.
Engine::RectTransform& RocketLaunchMinigame::GetNextParent(const Engine::RectTransform* area) const {
    const auto found = std::ranges::find(collectiblesParents, area, &Engine::Ref<Engine::RectTransform>::Get);
    const bool wraps = found == collectiblesParents.end() || std::next(found) == collectiblesParents.end();
    return wraps ? *collectiblesParents.at(0) : **std::next(found);
}
