#pragma once

#include "engine/scene/Template.h"
#include "gamedata/ids/Workstation.h"
#include "production/hangar/GameInfoModel.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

class BaseWorkArea;
class CameraBoundsManager;
class DelivererWorkArea;
class ElevatorWorkArea;
class IncomeBoostFloor;
class ObjectiveManager;
class RocketManager;
class RocketTransport;

/// The root of a hangar's level. For one mission it raises the tower to the hangar's level, chains the deliverers, the
/// elevator and the floors, binds them to the save, pays their output into the wallet and stands the rocket beside
/// them. While the payload is to be bought, a floor under construction sits on top.
class MissionBuilder final : public Engine::Component {
public:
    static constexpr int MinimumConstructionTowerSize = 2;

    /// How many floors a hangar's tower has at a saved level: the engineer floors and the one of the payload on top.
    /// The hangar's saved floors never outnumber them.
    static constexpr int TowerSize(int level) {
        return std::clamp(level, MinimumConstructionTowerSize, GameInfoModel::MaximumFloors);
    }

    /// Raised once an area is bound to its saved floor.
    Engine::Event<BaseWorkArea&> OnWorkAreaCreated;
    /// Carries the area and the number of levels bought.
    Engine::Event<BaseWorkArea&, int> OnFloorUpgraded;
    Engine::Event<Workstation> OnWorkBenchDepleted;
    Engine::Event<BaseWorkArea&> OnWorkAreaUnlocked;

    void BuildMission(ObjectiveManager& objectives);
    /// Puts the elevator's engine and the tower's top on this many floors.
    void MoveTowerTopHeight(int floor);
    float GetFloorHeight(int floor) const { return floorHeight * static_cast<float>(floor); }
    void SetFogSettings() const;

    Engine::Ref<::DelivererWorkArea> DelivererWorkArea() const { return deliverer; }
    Engine::Ref<::ElevatorWorkArea> ElevatorWorkArea() const { return elevator; }
    /// The floors from the ground up, with the payload floor while it exists. None is null.
    const std::vector<Engine::Ref<BaseWorkArea>>& EngineerWorkAreas();
    /// The deliverers, the elevator and the floors, without the payload floor.
    const std::vector<Engine::Ref<BaseWorkArea>>& AllWorkAreas() const { return allWorkAreas; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& TowerSectionsFloor() const { return towerSectionsFloor; }

    Engine::Ref<RocketManager> Rocket() const { return rocket; }
    Engine::Ref<RocketTransport> Transport() const { return transport; }
    Engine::Ref<::IncomeBoostFloor> IncomeBoostFloor() const { return incomeBoostFloor; }
    Engine::Ref<::CameraBoundsManager> CameraBoundsManager() const { return cameraBoundsManager; }
    Engine::Ref<Engine::SceneObject> TowerTop() const { return towerTop; }
    Engine::Ref<Engine::SceneObject> TowerBase() const { return towerBase; }
    Engine::Ref<Engine::SceneObject> HangarRoof() const { return hangarRoof; }
    Engine::Ref<Engine::SceneObject> HangarGround() const { return hangarGround; }
    /// The parent of the points that the space dog walks between.
    Engine::Ref<Engine::SceneObject> LaikaPivots() const { return laikaPivots; }
    Engine::Ref<Engine::SceneObject> HangarParticlesPivot() const { return hangarParticlesPivot; }

private:
    void Describe(Engine::Fields& fields) override;

    void BuildScenery();
    void BuildGroundAreas();
    void BuildTower(int floorCount);
    void BuildIncomeBoostBatteryArea();
    void BuildRocket(int floorCount);
    BaseWorkArea& AddFloor(const Engine::Prototype<BaseWorkArea>& floorSource);
    void ForwardEvents(BaseWorkArea& area);
    void SetupTower();
    void SetupFloor(std::size_t index);
    void CombineMeshes();

    void EvaluatePayload();
    Engine::Ref<BaseWorkArea> FindPayloadFloor();
    void AddPayloadFloor();
    void RemovePayloadFloor();

    Engine::Prototype<::DelivererWorkArea> deliverWorkAreaTemplate;
    Engine::Prototype<::ElevatorWorkArea> elevatorWorkAreaTemplate;
    Engine::Prototype<BaseWorkArea> engineerWorkAreaTemplate;
    Engine::Prototype<BaseWorkArea> underConstructionFloorTemplate;
    Engine::Prototype<RocketManager> rocketModelTemplates;
    Engine::Prototype<RocketTransport> transportTemplate;
    Engine::Prototype<> outdoorTemplate;
    Engine::Prototype<> topTowerTemplate;
    Engine::Prototype<> floorTemplate;
    Engine::Prototype<> floorBaseTemplate;
    Engine::Prototype<> hangarRoofTemplate;
    Engine::Prototype<> hangarSectionTemplate;
    Engine::Prototype<> hangarBaseTemplate;
    Engine::Ref<::CameraBoundsManager> cameraBoundsManager;
    Engine::Ref<Engine::SceneObject> assetsGroup;
    Engine::Ref<Engine::SceneObject> hangarGroup;
    Engine::Ref<Engine::SceneObject> workAreasGroup;
    Engine::Ref<Engine::SceneObject> rocketPosition;
    Engine::Ref<Engine::SceneObject> transportUnderConstructionPosition;
    Engine::Ref<Engine::SceneObject> laikaPivots;
    Engine::Ref<Engine::SceneObject> hangarParticlesPivot;
    Engine::Material* materialHangar = nullptr;
    const Engine::Texture* textureHangar = nullptr;
    Engine::Material* materialRocket = nullptr;
    const Engine::Texture* textureRocket = nullptr;
    float floorHeight = 0;
    bool fog = true;
    Engine::Color fogColor;
    float fogStart = 10;
    float fogEnd = 200;

    Engine::Ref<ObjectiveManager> objectiveManager;
    Engine::Ref<::DelivererWorkArea> deliverer;
    Engine::Ref<::ElevatorWorkArea> elevator;
    std::vector<Engine::Ref<BaseWorkArea>> workAreaFloors;
    std::vector<Engine::Ref<BaseWorkArea>> allWorkAreas;
    std::vector<Engine::Ref<Engine::SceneObject>> towerSectionsFloor;
    Engine::Ref<RocketManager> rocket;
    Engine::Ref<RocketTransport> transport;
    Engine::Ref<::IncomeBoostFloor> incomeBoostFloor;
    Engine::Ref<Engine::SceneObject> towerTop;
    Engine::Ref<Engine::SceneObject> towerBase;
    Engine::Ref<Engine::SceneObject> hangarRoof;
    Engine::Ref<Engine::SceneObject> hangarGround;
};
