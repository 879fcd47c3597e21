/*
 * Owns the scenes and takes each requested load through a queue to a live object tree. Load only
 * queues; AdvanceLoads reads the template in one call and activates the scene in a later one.
 * Unload dooms a scene and queues its callback for FinishUnloads. All of this shares the one
 * World, whose lists can change while hooks run, so the loops here walk copies.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

constexpr float HeldProgress = 0.9f;

struct World {
    std::vector<std::unique_ptr<SceneObject>> scenes;
    Ref<SceneObject> active;
    Ref<SceneObject> persistent;
    // Not among the scenes, so All, Find and DestroyAll do not reach it.
    std::unique_ptr<SceneObject> shelf;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::function<void()>> unloadCallbacks;
};

/// Never destroyed: a proper exit takes the scenes down through their hooks first.
World& TheWorld() {
    static World& world = *new World;
    return world;
}

} // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->mode = mode;
    return TheWorld().loads.emplace_back(std::move(load));
}

SceneObject& Scenes::Add(std::string name) {
    SceneObject& scene = *TheWorld().scenes.emplace_back(new SceneObject(std::move(name)));
    Lifecycle::RefreshActive(scene);
    return scene;
}

void Scenes::Remove(SceneObject& scene) {
    auto& scenes = TheWorld().scenes;
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<SceneObject>::get);
    // Keeps the scene alive until the function ends, so its destructor runs when the list no
    // longer holds it.
    const std::unique_ptr<SceneObject> last = std::move(*place);
    scenes.erase(place);
}

Ref<SceneObject> Scenes::CreateEmpty(std::string name) {
    return Add(std::move(name));
}

void Scenes::Unload(std::string_view name, std::function<void()> onUnloaded) {
    if (const auto scene = Find(name)) {
        scene->Destroy();
    }
    if (onUnloaded) {
        TheWorld().unloadCallbacks.push_back(std::move(onUnloaded));
    }
}

Ref<SceneObject> Scenes::Find(std::string_view name) {
    const auto& scenes = TheWorld().scenes;
    const auto found = std::ranges::find(scenes, name, &SceneObject::Name);
    return found == scenes.end() ? nullptr : found->get();
}

SceneObject& Scenes::Active() {
    World& world = TheWorld();
    if (!world.active) {
        // The fallback is not stored, so the answer can change as scenes come and go.
        const auto first = std::ranges::find_if(
            world.scenes, [&](const auto& scene) { return scene.get() != world.persistent && !scene->IsDoomed(); });
        return first == world.scenes.end() ? Persistent() : **first;
    }
    return *world.active;
}

void Scenes::SetActive(std::string_view name) {
    TheWorld().active = *Find(name);
}

SceneObject& Scenes::Persistent() {
    World& world = TheWorld();
    if (!world.persistent) {
        world.persistent = Add("Persistent");
    }
    return *world.persistent;
}

SceneObject& Scenes::Shelf() {
    World& world = TheWorld();
    if (!world.shelf) {
        world.shelf.reset(new SceneObject("Shelf"));
        world.shelf->isActiveSelf = false;
    }
    return *world.shelf;
}

std::vector<Ref<SceneObject>> Scenes::All() {
    std::vector<Ref<SceneObject>> all;
    for (const auto& scene : TheWorld().scenes) {
        all.emplace_back(*scene);
    }
    return all;
}

void Scenes::AdvanceLoads() {
    auto& loads = TheWorld().loads;
    // The copy stays valid when activation erases from the queue or a hook adds to it, and it
    // keeps the load alive through Activate. Loads added meanwhile wait for the next call.
    for (const std::shared_ptr<SceneLoad>& load : std::vector(loads)) {
        // Progress doubles as the state: below 0.9 the template has not been requested, and at 0.9
        // the load waits for activation.
        if (load->progress < HeldProgress) {
            load->progress = HeldProgress;
            Guard("loading a scene", [&] { Engine::Load<Template>("Scenes/" + load->name); });
        } else if (load->mayActivate) {
            std::erase(loads, load);
            Guard("activating a scene", [&] { Activate(*load); });
        }
    }
}

void Scenes::Activate(SceneLoad& load) {
    load.progress = 1;
    if (load.mode == LoadMode::Single) {
        for (SceneObject* scene : All()) {
            if (scene != TheWorld().persistent) {
                scene->Destroy();
            }
        }
        // Clears the old scenes out now, before the new one is added, rather than at the end of
        // the frame.
        Lifecycle::DestroyDoomed();
    }
    SceneObject& scene = Add(load.name);
    if (load.mode == LoadMode::Single) {
        // Set before the contents are made, so that objects which hooks create without a parent
        // land in the new scene.
        TheWorld().active = scene;
    }
    Instantiate("Scenes/" + load.name, &scene);
    load.OnCompleted.Raise();
}

void Scenes::FinishUnloads() {
    // Empties the queue first, so a callback that unloads another scene queues its own callback
    // for the next call.
    for (const auto& callback : std::exchange(TheWorld().unloadCallbacks, {})) {
        Guard("unloading a scene", callback);
    }
}

void Scenes::DestroyAll() {
    // Removal hooks may make new objects, and with them the persistent scene again.
    while (!TheWorld().scenes.empty()) {
        std::ranges::for_each(All(), &SceneObject::Destroy);
        Lifecycle::DestroyDoomed();
    }
    TheWorld().loads.clear();
    TheWorld().unloadCallbacks.clear();
}

} // namespace Engine
