#include "missions/MissionManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/render/Collider.h"
#include "engine/ui/Button.h"
#include "foundation/routines/ComponentExtensions.h"
#include "gamedata/Settings.h"
#include "leaders/SuperWorker.h"
#include "missions/EndGameModel.h"
#include "missions/MissionBuilder.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/objectives/LaunchObjectiveStates.h"
#include "missions/objectives/ObjectiveManager.h"
#include "missions/rockets/RocketManager.h"
#include "missions/rockets/RocketTransport.h"
#include "missions/screens/RocketUI.h"
#include "production/Player.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "rewards/idle/IdleRewardManager.h"
#include "services/analytics/Analytics.h"
#include "services/notifications/LocalNotificationManager.h"
#include "tutorial/ITutorialSequence.h"
#include "tutorial/TutorialManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(MissionManager);

namespace {

/// Raises one event whenever another is raised.
template <class... Args>
void Relay(Engine::Event<Args...>& from, MissionManager* owner, Engine::Event<Args...>& to) {
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

bool IsWaitingForPayload(const MainObjectiveState& state) {
    return IsPayloadState(state.CurrentSubObjectiveStateEnum()) &&
           state.CurrentSubObjectiveState()->CurrentObjective()->CompletionRatio() >= 1;
}

} // namespace

MissionManager::MissionManager() = default;
MissionManager::~MissionManager() = default;

void MissionManager::Describe(Engine::Fields& fields) {
    fields("minigameTemplate", minigameTemplate);
    fields("rocketUiTemplate", rocketUiTemplate);
}

void MissionManager::OnStart() {
    Engine::Time::SetScale(1);
    ApplyIdleReward();
    ApplicationSession::OnPause.Add(this, &MissionManager::HandleApplicationPause);
    // The map hid the hangar, which may have opened under it, and a framing weighs only what is shown. Back from the
    // map, the player looks the tower over: nothing may show in part, and what the work needs may be a drag away.
    if (const auto map = GameSession::Current()->UniverseMap()) {
        map->OnUniverseMapClose.Add(this, [this] {
            ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] {
                if (IsCameraFree()) {
                    PlaceCamera(FramingPriority::Whole);
                }
            });
        });
    }
}

void MissionManager::OnRemove() {
    Dispose();
    if (const auto state = CurrentState()) {
        state->OnDestroy();
    }
}

void MissionManager::Dispose() {
    RemoveWalletListeners();
    ApplicationSession::OnPause.RemoveAll(this);
    if (const auto session = GameSession::Current(); session && session->UniverseMap()) {
        session->UniverseMap()->OnUniverseMapClose.RemoveAll(this);
    }
}

void MissionManager::CreateMission() {
    InstantiateLevel();
    RemoveWalletListeners();
    CreateObjectiveManager();
    missionBuilder->BuildMission(*objectiveManager);
    rocketUI = rocketUiTemplate.Instantiate(&Object());
    AddWalletListeners();
    rocketUI->Setup(*missionBuilder);
    SetupCamera();

    objectiveManager->StartProgress();
    SpaceCenterSession::Current()->SuperWorker().OnStartInSpaceCenter();
    GameSession::Current()->PersistentUI()->EnableAll();
    OnMissionStart.Raise();
    objectiveManager->OnObjectiveStart.Add(this, [this](const MainObjectiveState& state) {
        if (state.State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
            // Once the launch button shows.
            ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] { FrameLaunch(); });
        }
    });
}

void MissionManager::FrameLaunch() const {
    const auto state = CurrentState();
    if (state && state->State() == ObjectiveStateEnum::RocketLaunchObjectiveState && IsCameraFree()) {
        FrameWork(true);
    }
}

bool MissionManager::IsCameraFree() const {
    // A camera that something holds, such as a lesson, is left to it, and one that the player's finger moves to them.
    const auto hangar = SpaceCenterSession::Current();
    const auto drag = hangar ? hangar->CameraManager()->CameraDrag() : nullptr;
    return drag && drag->IsActiveAndEnabled() && !drag->IsDragging();
}

Engine::Prototype<MissionBuilder> MissionManager::CurrentHangar() const {
    return Engine::Load<Engine::Template>("SpaceCenters/" + SpaceCenterSession::Current()->Id().ToString());
}

void MissionManager::InstantiateLevel() {
    missionBuilder = CurrentHangar().Instantiate(&Object());
    missionBuilder->OnFloorUpgraded.Add(this, &MissionManager::HandleWorkAreaUpgrade);
    // A floor bought raises the roof by a floor, and brings the next one for sale. The tower grew under the player's
    // eyes: nothing may then show in part, such as the roof's batteries under the header, and what the work needs may
    // be a drag away where the screen has no room for both.
    missionBuilder->OnWorkAreaUnlocked.Add(this, [this](const BaseWorkArea& area) {
        if (area.Workstation() == Workstation::Platform && !area.IsPayload()) {
            ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] {
                if (IsCameraFree()) {
                    FrameWork(true, FramingPriority::Whole);
                }
            });
        }
    });
    Relay(missionBuilder->OnWorkAreaUnlocked, this, OnWorkAreaUnlocked);
    Relay(missionBuilder->OnWorkBenchDepleted, this, OnWorkBenchDepleted);
}

void MissionManager::CreateObjectiveManager() {
    objectiveManager = std::make_unique<::ObjectiveManager>(SpaceCenterSession::Current()->GameInfo());
    Relay(objectiveManager->OnObjectiveStart, this, OnObjectiveStart);
    Relay(objectiveManager->OnObjectiveCompleted, this, OnObjectiveCompleted);
    Relay(objectiveManager->OnSubObjectiveStart, this, OnSubObjectiveStart);
    Relay(objectiveManager->OnSubObjectiveCompleted, this, OnSubObjectiveCompleted);
    objectiveManager->Initialize();
}

void MissionManager::AddWalletListeners() {
    const auto advance = [this](Number value, CurrencyEarnSource source, SourcePosition) {
        objectiveManager->UpdateProgress(value, source);
    };
    auto& wallet = GameSession::Current()->Player().SoftCurrencyWallet();
    wallet.OnEarn.Add(this, advance);
    wallet.OnEarnSilent.Add(this, advance);
}

void MissionManager::RemoveWalletListeners() {
    if (const auto session = GameSession::Current()) {
        session->Player().SoftCurrencyWallet().OnEarn.RemoveAll(this);
        session->Player().SoftCurrencyWallet().OnEarnSilent.RemoveAll(this);
    }
}

void MissionManager::SetupCamera() {
    const auto cameras = SpaceCenterSession::Current()->CameraManager();
    cameras->CameraDrag()->SetBounds(missionBuilder->CameraBoundsManager());
    cameras->ResetInitialPosition();
    ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] { PlaceCamera(); });
}

void MissionManager::PlaceCamera(FramingPriority priority) const {
    const auto drag = SpaceCenterSession::Current()->CameraManager()->CameraDrag();
    const ITutorialSequence& tutorial = GameSession::Current()->Tutorial()->GetSequence(TutorialSequenceId::Main);
    if (!tutorial.IsStepComplete(TutorialStepId::UpgradePlatform)) {
        drag->MoveToMiddle();
    } else if (tutorial.CurrentStepId() == TutorialStepId::NewLeaderUnlocked) {
        drag->MoveToBot();
    } else if (tutorial.CurrentStepId() != TutorialStepId::UseBattery) {
        // The battery's step holds the camera at the roof, and frames the work when it lets go.
        FrameWork(false, priority);
    }
}

void MissionManager::FrameWork(bool glide, FramingPriority priority) const {
    const auto state = CurrentState();
    if (!missionBuilder || !state) {
        return;
    }
    const auto drag = SpaceCenterSession::Current()->CameraManager()->CameraDrag();
    const Engine::Vec3 start = drag->Object().LocalPosition();
    const auto& floors = EngineerWorkAreas();
    const auto forSale =
        std::ranges::find_if(floors, [](const auto& floor) { return floor->IsLocked() && !floor->IsPayload(); });
    // What a touch must find whole in the open: a work area's button, and the roof's batteries.
    std::vector<Engine::Ref<Engine::SceneObject>> needs;
    const auto need = [&](const BaseWorkArea& area) {
        if (const auto element = rocketUI ? rocketUI->ElementOf(area) : nullptr; element && element->UpgradeButton()) {
            needs.emplace_back(element->UpgradeButton()->Object());
        }
    };
    const auto top = missionBuilder->TowerTop();
    const auto needBatteries = [&] {
        if (const auto batteries =
                top && top->IsActiveInHierarchy() ? top->GetInChildren<Engine::Collider>() : nullptr) {
            needs.emplace_back(batteries->Object());
        }
    };
    const Engine::Vec3 elevator = ElevatorWorkArea()->UiPivotAreaUpgrade()->Position();
    const Engine::Vec3 deliverer = DelivererWorkArea()->UiPivotAreaUpgrade()->Position();
    const Engine::Vec3 ground = elevator.y < deliverer.y ? elevator : deliverer;
    if (state->State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
        // Ready to launch: the launch button, with the batteries on the roof below it and the floor for sale, and the
        // ground where the screen has room for it too.
        needBatteries();
        if (forSale != floors.end()) {
            need(**forSale);
        }
        drag->ShowFromBelow(top ? top->Position() : ground, std::nullopt, std::move(needs), true, priority);
    } else if (forSale != floors.end()) {
        // The ground's buttons stay clear of the tab bar, and the new floor is in view too where the screen has room
        // for both; where it has not, it is a drag away.
        need(*ElevatorWorkArea());
        need(*DelivererWorkArea());
        drag->ShowFromBelow((*forSale)->UiPivotAreaUpgrade()->Position(), ground, std::move(needs), true, priority);
    } else if (IsWaitingForPayload(*state)) {
        // Its fuel in, the payload waits to be bought at the roof, with the batteries beside its prices.
        needBatteries();
        if (const auto payload = std::ranges::find_if(floors, &BaseWorkArea::IsPayload); payload != floors.end()) {
            if (const auto element = rocketUI ? rocketUI->ElementOf(**payload) : nullptr) {
                for (const auto& price : element->GetAllInChildren<Engine::Button>()) {
                    needs.emplace_back(price->Object());
                }
            }
        }
        drag->ShowFromBelow(top ? top->Position() : ground, std::nullopt, std::move(needs), true, priority);
    } else {
        need(*ElevatorWorkArea());
        need(*DelivererWorkArea());
        drag->ShowFromBelow(ground, ground, std::move(needs), true, priority);
    }
    if (glide) {
        drag->GlideFrom(start);
    }
}

void MissionManager::LaunchRocket() {
    ElevatorWorkArea()->StopWork();
    DelivererWorkArea()->StopWork();
    for (const auto& floor : EngineerWorkAreas()) {
        floor->StopWork();
    }
    StartRocketLaunchMinigame();

    // The reward's save must hold this, or a crash in the minigame would lose the results.
    EndGameModel& results = GameSession::Current()->EndGameModel();
    results.SetCollectedRewards(false);
    results.SetLaunchHangar(SpaceCenterSession::Current()->Id());
    dynamic_cast<MissionEndObjectiveState&>(*CurrentState()).GenerateReward();
    OnStartRocketLaunch.Raise();
}

void MissionManager::StartRocketLaunchMinigame() {
    minigame = minigameTemplate.Instantiate(&Object());
    minigame->StartGame(*missionBuilder->Rocket(), missionBuilder->Transport()->Object());
}

void MissionManager::EndMission() {
    if (const auto state = CurrentState()) {
        state->CompleteProgress();
    }
    ClearMission();
    GoalAchieved.Raise();
}

void MissionManager::ClearMission() {
    RemoveWalletListeners();
    // The camera rides on the rocket, and would go with it.
    if (const auto spaceCenter = SpaceCenterSession::Current()) {
        spaceCenter->CameraManager()->ResetInitialPosition();
    }
    rocketUI->Object().Destroy();
    missionBuilder->Object().Destroy();
}

void MissionManager::HandleWorkAreaUpgrade(BaseWorkArea& area, int upgradeCount) {
    GameSession::Current()->Analytics().UpgradeWorkArea(area.Workstation(), area.Level(), upgradeCount);
    OnWorkAreaUpgraded.Raise(area, upgradeCount);
}

void MissionManager::HandleApplicationPause(bool paused) {
    GameSession::Current()->LocalNotificationManager().CancelAll();
    if (paused) {
        OnPauseGame();
    } else {
        ApplyIdleReward();
    }
}

void MissionManager::OnPauseGame() {
    GameSession::Current()->Save(&SpaceCenterSession::Current()->GameInfo(), false);
    GameSession::Current()->LocalNotificationManager().ScheduleAll();
}

void MissionManager::ApplyIdleReward() {
    GameSession& session = *GameSession::Current();
    if (!session.UniverseMap()->IsOpen() && !session.UniverseMap()->IsOpening()) {
        session.IdleRewardManager().ShowIdleReward();
    }
}

void MissionManager::ResetCurrentObjective() {
    objectiveManager->ResetProgress();
}

void MissionManager::ResetFog() const {
    missionBuilder->SetFogSettings();
}

std::shared_ptr<MainObjectiveState> MissionManager::CurrentState() const {
    return objectiveManager ? objectiveManager->ActiveState() : nullptr;
}

bool MissionManager::IsFuelPhase() const {
    const auto state = CurrentState();
    if (!state || state->State() != ObjectiveStateEnum::RocketBuildObjectiveState) {
        return true;
    }
    return state->CurrentSubObjectiveState()->CurrentObjective()->CompletionRatio() >=
           Settings::GameBalanceSettings::FUEL_START;
}

bool MissionManager::TrackProgress() const {
    return ObjectiveManager()->TrackProgress();
}

void MissionManager::SetTrackProgress(bool track) {
    ObjectiveManager()->SetTrackProgress(track);
}

Engine::Ref<ObjectiveManager> MissionManager::ObjectiveManager() const {
    return objectiveManager.get();
}

Engine::Ref<DelivererWorkArea> MissionManager::DelivererWorkArea() const {
    return missionBuilder->DelivererWorkArea();
}

Engine::Ref<ElevatorWorkArea> MissionManager::ElevatorWorkArea() const {
    return missionBuilder->ElevatorWorkArea();
}

const std::vector<Engine::Ref<BaseWorkArea>>& MissionManager::EngineerWorkAreas() const {
    return missionBuilder->EngineerWorkAreas();
}

const std::vector<Engine::Ref<BaseWorkArea>>& MissionManager::AllWorkAreas() const {
    return missionBuilder->AllWorkAreas();
}
