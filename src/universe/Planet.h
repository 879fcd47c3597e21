#pragma once

#include "foundation/HangarId.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/world/WorldClickable.h"
#include "universe/HangarState.h"

/// The states that the clips of planets, star paths and nebulae share.
namespace PlanetClips {
inline constexpr const char* Locked = "Locked";
inline constexpr const char* Unlock = "Unlock";
inline constexpr const char* Unlocked = "Unlocked";
} // namespace PlanetClips

/// One hangar's body on the universe map. Its marker, its star path and its nebula follow its state, and tapping it
/// enters the hangar once that is bought.
class Planet final : public WorldClickable {
public:
    Engine::Event<> OnStateChange;

    /// The hangar after the last available one is locked, and all beyond it are hidden.
    static HangarState StateOf(::HangarId hangar);

    /// Takes the state that the session calls for.
    void EvaluateState() { ForceState(StateOf(hangarId)); }
    void ForceState(HangarState newState);
    /// Raises the flag. The planet is new afterwards, but does not announce it.
    Engine::Routine Unlock();

    ::HangarId HangarId() const { return hangarId; }
    HangarState State() const { return state; }
    Engine::Vec3 Position() const { return Object().Position(); }
    /// Where the hangar's marker is anchored, and where a flying saucer may wait.
    Engine::Ref<Engine::SceneObject> UIPivot() const { return uiPivot; }
    Engine::Ref<Engine::SceneObject> UfoPivot() const { return ufoPivot; }
    std::string ToString() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnTap(const Engine::PointerEvent& event) override;
    Engine::Routine Animate(std::string clip);

    ::HangarId hangarId;
    Engine::Ref<Engine::SceneObject> uiPivot;
    Engine::Ref<Engine::SceneObject> ufoPivot;
    Engine::Ref<Engine::SceneObject> flag;

    HangarState state = HangarState::Hidden;
    UniqueCoroutine animationRoutine{*this};
};
