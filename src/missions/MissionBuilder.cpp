/*
 * Builds a hangar's level from templates and keeps its top floor in step with the objectives.
 * BuildMission creates the scenery, the ground areas, the transport, the floors and the rocket in
 * that order, since later parts are placed by or attached to earlier ones. Only then does it bind
 * the areas to the saved hangar. From there on EvaluatePayload runs at each new objective or
 * sub-objective and adds or removes the payload floor. The position of a floor in workAreaFloors
 * is also its index among the saved floors, which SetupFloor and RemovePayloadFloor both rely on.
 */
#include "missions/MissionBuilder.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/batteries/screens/IncomeBoostFloor.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/objectives/ObjectiveManager.h"
#include "missions/rockets/RocketManager.h"
#include "missions/rockets/RocketTransport.h"
#include "production/Player.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/hangar/GameInfo.h"
#include "ui/cameras/CameraBounds.h"

ENGINE_REGISTER(MissionBuilder);

namespace {

/// How far above the elevator's machine the camera may rest, and how far it can be pulled.
constexpr float CameraSafeHeadroom = 6;
constexpr float CameraClampHeadroom = 11;

Engine::Ref<Engine::SceneObject> PlaceAt(const Engine::Prototype<>& source, Engine::SceneObject& parent,
                                         Engine::Vec3 position) {
    const auto copy = source.Instantiate(&parent);
    copy->SetPosition(position);
    return copy;
}

Engine::Ref<Engine::SceneObject> CreateMarker(std::string name, Engine::SceneObject& parent, Engine::Vec3 position) {
    const auto marker = Engine::SceneObject::Create(std::move(name), &parent);
    marker->SetPosition(position);
    return marker;
}

// Leaves the material as it is when either pointer is null, since both are optional fields.
void ApplyTexture(Engine::Material* material, const Engine::Texture* texture) {
    if (material && texture) {
        material->texture = texture;
    }
}

} // namespace

void MissionBuilder::Describe(Engine::Fields& fields) {
    fields("deliverWorkAreaTemplate", deliverWorkAreaTemplate);
    fields("elevatorWorkAreaTemplate", elevatorWorkAreaTemplate);
    fields("engineerWorkAreaTemplate", engineerWorkAreaTemplate);
    fields("underConstructionFloorTemplate", underConstructionFloorTemplate);
    fields("rocketModelTemplates", rocketModelTemplates);
    fields("transportTemplate", transportTemplate);
    fields("outdoorTemplate", outdoorTemplate);
    fields("topTowerTemplate", topTowerTemplate);
    fields("floorTemplate", floorTemplate);
    fields("floorBaseTemplate", floorBaseTemplate);
    fields("hangarRoofTemplate", hangarRoofTemplate);
    fields("hangarSectionTemplate", hangarSectionTemplate);
    fields("hangarBaseTemplate", hangarBaseTemplate);

    fields("cameraBoundsManager", cameraBoundsManager);
    fields("assetsGroup", assetsGroup);
    fields("hangarGroup", hangarGroup);
    fields("workAreasGroup", workAreasGroup);
    fields("rocketPosition", rocketPosition);
    fields("transportUnderConstructionPosition", transportUnderConstructionPosition);
    fields("laikaPivots", laikaPivots);
    fields("hangarParticlesPivot", hangarParticlesPivot);
    fields("floorHeight", floorHeight);

    fields.Optional("materialHangar", materialHangar);
    fields.Optional("textureHangar", textureHangar);
    fields.Optional("materialRocket", materialRocket);
    fields.Optional("textureRocket", textureRocket);
    fields.Optional("fog", fog);
    fields("fogColor", fogColor);
    fields.Optional("fogStart", fogStart);
    fields.Optional("fogEnd", fogEnd);
}

void MissionBuilder::BuildMission(ObjectiveManager& objectives) {
    objectiveManager = objectives;
    BuildScenery();
    BuildGroundAreas();

    // The transport must exist before BuildTower, which hangs the rocket under it.
    transport = transportTemplate.Instantiate(&Object());
    transport->Setup(transportUnderConstructionPosition->Position());
    // A hangar at level 1 is still given a tower of 2: one engineer floor and the place of the
    // payload.
    BuildTower(TowerSize(objectives.GameInfo().Level()));
    // The list is filled before SetupTower raises OnWorkAreaCreated, so listeners find it
    // complete. It is also filled before EvaluatePayload, which keeps the payload floor out of it.
    allWorkAreas = {deliverer, elevator};
    allWorkAreas.insert(allWorkAreas.end(), workAreaFloors.begin(), workAreaFloors.end());
    SetupTower();

    // The event reports later objectives only, so the one already running is evaluated by the
    // direct call below. This has to follow SetupTower: the payload floor takes the saved floor
    // after those of the engineers.
    objectives.OnObjectiveStart.Add(this, &MissionBuilder::EvaluatePayload);
    EvaluatePayload();

    CombineMeshes();
    SetFogSettings();
    ApplyTexture(materialHangar, textureHangar);
    ApplyTexture(materialRocket, textureRocket);
}

void MissionBuilder::BuildScenery() {
    outdoorTemplate.Instantiate(assetsGroup);
    towerBase = floorBaseTemplate.Instantiate(hangarGroup);
    hangarGround = hangarBaseTemplate.Instantiate(hangarGroup);
}

void MissionBuilder::BuildGroundAreas() {
    deliverer = deliverWorkAreaTemplate.Instantiate(workAreasGroup);
    ForwardEvents(*deliverer);
    elevator = elevatorWorkAreaTemplate.Instantiate(&Object());
    // The elevator is given the bench that the deliverers fill, so the deliverers have to be
    // created first.
    elevator->SetWorkBenchSource(deliverer->WorkBenchSink());
    ForwardEvents(*elevator);
}

void MissionBuilder::BuildTower(int floorCount) {
    // One floor fewer than the tower's size, because the last place belongs to the payload: a size
    // of 4 gives 3 engineer floors.
    while (std::ssize(workAreaFloors) < floorCount - 1) {
        AddFloor(engineerWorkAreaTemplate);
    }
    // Each engineer floor has pushed the elevator's machine up, so its position is right for the
    // top and the roof only after the loop.
    towerTop = PlaceAt(topTowerTemplate, *hangarGroup, elevator->MachinePosition());
    hangarRoof = PlaceAt(hangarRoofTemplate, *hangarGroup, elevator->MachinePosition());
    BuildIncomeBoostBatteryArea();
    BuildRocket(floorCount);
}

void MissionBuilder::BuildIncomeBoostBatteryArea() {
    // The search includes inactive objects, so the boost floor is found even while it is switched
    // off.
    incomeBoostFloor = towerTop->GetInChildren<::IncomeBoostFloor>(Engine::Search::IncludeInactive);
    incomeBoostFloor->Setup();
}

void MissionBuilder::BuildRocket(int floorCount) {
    GameInfo& hangar = objectiveManager->GameInfo();
    rocket = rocketModelTemplates.Instantiate(&transport->Object());
    rocket->Object().SetPosition(rocketPosition->Position());
    rocket->Setup(floorCount, hangar.RocketSave(),
                  BalanceDatabase::Instance().GetHangarBalance(hangar.HangarId())->GeneratedResource());

    // The camera limits are taken from the machine, so they rise with the number of floors built.
    const Engine::Vec3 top = elevator->MachinePosition();
    const Engine::Vec3 up{0, 1, 0};
    cameraBoundsManager->SetSafeTop(CreateMarker("Camera_Top_Safe", Object(), top + up * CameraSafeHeadroom));
    cameraBoundsManager->SetClampTop(CreateMarker("Camera_Top_Clamp", Object(), top + up * CameraClampHeadroom));
}

BaseWorkArea& MissionBuilder::AddFloor(const Engine::Prototype<BaseWorkArea>& floorSource) {
    // Taken before the floor joins the list, so it is the new floor's own index. With a
    // floorHeight of 5, the third floor has number 2 and stands 10 above the root, and the
    // elevator's engine goes to 15.
    const int number = static_cast<int>(workAreaFloors.size());
    const Engine::Vec3 position = Object().Position() + Engine::Vec3(0, GetFloorHeight(number), 0);
    // Its hooks must find it in its place.
    const auto floor = floorSource.Instantiate(workAreasGroup, Engine::Start::Inactive);
    floor->Object().SetPosition(position);
    floor->SetActive(true);
    workAreaFloors.push_back(floor);

    // A payload floor has no bench for the elevator to serve and gets no tower section, so the
    // engine stays where it is.
    if (!floor->IsPayload()) {
        elevator->PositionElevatorEngine(GetFloorHeight(number + 1));
        elevator->AddWorkbench(*floor->WorkBenchSource());
        towerSectionsFloor.push_back(PlaceAt(floorTemplate, *hangarGroup, position));
        PlaceAt(hangarSectionTemplate, *hangarGroup, position);
    }
    ForwardEvents(*floor);
    return *floor;
}

// Passes an area's events on as the builder's own, with the area added, so listeners need to
// subscribe only once. The deliverers and the elevator come through here too, which means
// OnFloorUpgraded is not limited to floors. The lambdas hold the area by reference, which works
// because the events belong to that same area.
void MissionBuilder::ForwardEvents(BaseWorkArea& area) {
    area.OnLevelUpgrade.Add(this, [this, &area](int levels) { OnFloorUpgraded.Raise(area, levels); });
    area.OnWorkBenchDepleted.Add(this, [this, &area] { OnWorkBenchDepleted.Raise(area.Workstation()); });
    area.OnUnlock.Add(this, [this, &area] { OnWorkAreaUnlocked.Raise(area); });
}

void MissionBuilder::SetupTower() {
    GameInfo& hangar = objectiveManager->GameInfo();
    deliverer->Setup(hangar.Deliverer());
    OnWorkAreaCreated.Raise(*deliverer);
    for (std::size_t index = 0; index < workAreaFloors.size(); ++index) {
        SetupFloor(index);
    }
    // The elevator is bound last, when the floors that it serves already have their saved data.
    elevator->Setup(hangar.Elevator());
    OnWorkAreaCreated.Raise(*elevator);
}

void MissionBuilder::SetupFloor(std::size_t index) {
    GameInfo& hangar = objectiveManager->GameInfo();
    BaseWorkArea& floor = *workAreaFloors.at(index);
    // Floors without a sink earn nothing here. For the others, each change of the sink is paid
    // straight into the wallet.
    if (const auto sink = floor.WorkBenchSink()) {
        sink->OnChange.Add(this, [](Number delivered) {
            GameSession::Current()->Player().SoftCurrencyWallet().EarnSilent(delivered, CurrencyEarnSource::Engineer);
        });
    }
    // Adds at most one saved floor per call, which is enough because floors are bound in order. In
    // a new hangar the engineer floor finds 0 saved for 1 built and adds the first; the payload
    // floor then finds 1 for 2 and adds the second.
    if (hangar.Floors().size() < workAreaFloors.size()) {
        hangar.AddFloor();
    }
    floor.Setup(hangar.Floors().at(index));
    OnWorkAreaCreated.Raise(floor);
}

// Must run after SetupTower, which makes sure that there is a last saved floor to ask about.
void MissionBuilder::CombineMeshes() {
    // The top still rises with every floor that is bought.
    const bool topMoves = objectiveManager->GameInfo().GetLastFloor().locked;
    // Merged geometry could not follow the top when it moves, so the top is taken out of the group
    // for the merge and put back afterwards.
    if (topMoves) {
        towerTop->SetParent(&Object());
    }
    for (const auto& group : {assetsGroup, hangarGroup, workAreasGroup}) {
        Engine::MergeStaticMeshes(*group);
    }
    if (topMoves) {
        towerTop->SetParent(hangarGroup);
    }
}

void MissionBuilder::MoveTowerTopHeight(int floor) {
    elevator->PositionElevatorEngine(GetFloorHeight(floor));
    // The top follows the machine, so the engine has to be moved first.
    towerTop->SetPosition(elevator->MachinePosition());
}

void MissionBuilder::SetFogSettings() const {
    Engine::SceneFog() = {.isOn = fog, .color = fogColor, .start = fogStart, .end = fogEnd};
}

// Drops dead entries from the live list before returning it. A call can therefore shift the
// floors, and iterators or indices from an earlier call may no longer fit.
const std::vector<Engine::Ref<BaseWorkArea>>& MissionBuilder::EngineerWorkAreas() {
    // A payload that was completed without a purchase leaves its place in the list behind.
    std::erase_if(workAreaFloors, [](const auto& floor) { return !floor; });
    return workAreaFloors;
}

void MissionBuilder::EvaluatePayload() {
    const auto state = objectiveManager->ActiveState();
    // This method runs again at each sub-objective of the same state; without the removal, its
    // handlers would pile up.
    state->OnSubObjectiveStart.RemoveAll(this);
    state->OnSubObjectiveStart.Add(this, &MissionBuilder::EvaluatePayload);

    const auto payloadFloor = FindPayloadFloor();
    const bool isPayloadDue = IsPayloadState(state->CurrentSubObjectiveStateEnum());
    if (isPayloadDue && !payloadFloor) {
        AddPayloadFloor();
    } else if (!isPayloadDue && payloadFloor) {
        // The entry in the list is not erased here, as it is in RemovePayloadFloor; the next call
        // of EngineerWorkAreas does that.
        payloadFloor->DestroyComponent();
    }
}

Engine::Ref<BaseWorkArea> MissionBuilder::FindPayloadFloor() {
    // Going through EngineerWorkAreas clears out null entries, which the search below would
    // otherwise dereference.
    const auto& floors = EngineerWorkAreas();
    const auto found = std::ranges::find_if(floors, [](const auto& floor) { return floor->IsPayload(); });
    return found == floors.end() ? nullptr : *found;
}

void MissionBuilder::AddPayloadFloor() {
    BaseWorkArea& floor = AddFloor(underConstructionFloorTemplate);
    // AddFloor appends, so the last index is that of the new floor.
    SetupFloor(workAreaFloors.size() - 1);
    floor.OnLevelUpgrade.Add(this, &MissionBuilder::RemovePayloadFloor);
}

void MissionBuilder::RemovePayloadFloor() {
    // Its saved floor stays, and becomes that of the next mission's new engineer floor.
    const int index = objectiveManager->GameInfo().FloorCount() - 1;
    if (index < 0 || index >= std::ssize(workAreaFloors)) {
        Engine::Log::Error("Trying to remove floor {} but it wasn't found.", index);
        Engine::Log::Exception("MissionBuilder", Engine::InvalidOperation("Invalid floor value."));
        return;
    }
    // The object is destroyed through the list's entry, so that has to happen before the entry is
    // erased.
    const auto floor = workAreaFloors.begin() + index;
    (*floor)->Object().Destroy();
    workAreaFloors.erase(floor);
}
