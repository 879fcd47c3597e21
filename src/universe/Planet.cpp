/*
 * Works out how far the player has come with a hangar and shows it on the planet. StateOf derives
 * the state from the session, and ForceState applies it to the planet's visibility, flag and clip,
 * then tells the listeners. Unlock plays the change as an animation instead and sets the state at
 * its end. Both run their clip through one animation routine.
 */
#include "universe/Planet.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "ui/effects/AnimatorExtensions.h"
#include "universe/UniverseMap.h"
#include "universe/screens/UniverseUI.h"

ENGINE_REGISTER(Planet);

namespace {
constexpr float LingerSeconds = 1;
}

HangarState Planet::StateOf(::HangarId hangar) {
    GameSession& session = *GameSession::Current();
    if (hangar == HangarId::Invalid) {
        return HangarState::Hidden;
    }
    // Being allowed to enter counts as bought; a visit then separates Unlocked from New.
    if (session.CanTransitionToHangar(hangar)) {
        return session.GameInfoCache().Get(hangar, false)->HasVisitedHangar() ? HangarState::Unlocked
                                                                              : HangarState::New;
    }
    const HangarBalance* previous = BalanceDatabase::Instance().GetPreviousHangar(hangar);
    // The hangar before must be open and the launches enough. If that one asks for 50 rockets, 49
    // launches leave this hangar hidden and 50 show it as locked. A hangar with none before it is
    // never locked.
    const bool isNext = previous && session.TotalRocketsLaunched() >= previous->RocketsToUnlock() &&
                        session.CanTransitionToHangar(previous->HangarId());
    return isNext ? HangarState::Locked : HangarState::Hidden;
}

void Planet::Describe(Engine::Fields& fields) {
    WorldClickable::Describe(fields);
    fields("hangarId", hangarId);
    fields("uiPivot", uiPivot);
    fields("ufoPivot", ufoPivot);
    fields("flag", flag);
}

void Planet::ForceState(HangarState newState) {
    state = newState;
    SetActive(state != HangarState::Hidden);
    flag->SetActive(IsReached(state));
    if (IsActiveInHierarchy() && Get<Engine::Animator>()) {
        animationRoutine.Start(Animate(IsReached(state) ? PlanetClips::Unlocked : PlanetClips::Locked));
    }
    // Raised even when the state is the same as before.
    OnStateChange.Raise();
}

Engine::Routine Planet::Unlock() {
    SetActive(true);
    if (!Get<Engine::Animator>()) {
        co_return;
    }
    flag->SetActive(true);
    animationRoutine.Start(Animate(PlanetClips::Unlock));
    // State() gives the old state until the clip and its linger are over.
    co_await animationRoutine.CoroutineInstance();
    state = HangarState::New;
}

Engine::Routine Planet::Animate(std::string clip) {
    const auto animator = Get<Engine::Animator>();
    animator->SetEnabled(true);
    animator->Play(clip);
    // Gives the animator a frame to enter the clip, whose length is read next.
    co_await Engine::NextFrame();
    co_await Engine::Seconds(AnimatorExtensions::GetClipDuration(*animator, 0));
    co_await Engine::Seconds(LingerSeconds);
    animator->SetEnabled(false);
}

void Planet::OnTap(const Engine::PointerEvent& /*event*/) {
    GameSession& session = *GameSession::Current();
    // A tap ignored here still raises OnClick, which the base class does after this returns.
    if (!session.UniverseMap()->UniverseUI()->IsCinematicActive() && session.CanTransitionToHangar(hangarId)) {
        session.UniverseMap()->ChangeHangar(hangarId);
    }
}

std::string Planet::ToString() const {
    return Engine::Format("[{0}] - {1} - {2}", Object().Name(), hangarId, state);
}
