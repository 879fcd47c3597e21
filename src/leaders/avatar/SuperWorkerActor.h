#pragma once

#include "engine/scene/Template.h"
#include "ui/world/WorldClickable.h"

class SuperWorker;
class SuperWorkerActorContainer;
class SuperWorkerUI;

namespace Engine {
class MeshRenderer;
class Model;
} // namespace Engine

/// The hangar's leader in person, standing in front of the tower.
class SuperWorkerActor final : public Engine::Component {
public:
    const Engine::Prototype<SuperWorkerUI>& UITemplate() const { return uiTemplate; }
    Engine::Ref<Engine::SceneObject> DialogBoxPivot() const { return dialogBoxPivot; }
    Engine::Ref<Engine::SceneObject> BoostPivot() const { return boostPivot; }
    Engine::Ref<SuperWorkerActorContainer> Container() const { return container; }

    void DressAs(const std::string& leaderId);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Prototype<SuperWorkerUI> uiTemplate;
    Engine::Ref<Engine::SceneObject> dialogBoxPivot;
    Engine::Ref<Engine::SceneObject> boostPivot;
    Engine::Ref<SuperWorkerActorContainer> container;
    Engine::Ref<Engine::MeshRenderer> head;
    /// By leader id: the hair and headgear that give each an outline of their own.
    std::map<std::string, const Engine::Model*> heads;
};

/// The leader's spot in the hangar. It shows the avatar, or a placeholder while the hangar has no leader, and a tap on
/// it opens the collection. It stays hidden until the tutorial has come to leaders.
class SuperWorkerActorContainer final : public WorldClickable {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void EvaluateAvailability();
    void ShowLeader(const SuperWorker& leader);

    Engine::Ref<Engine::SceneObject> placeholderActor;
    Engine::Ref<SuperWorkerActor> actor;
};
