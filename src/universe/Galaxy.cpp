/*
 * Keeps the planets of the universe map in hangar order, passes the session's state on to them and
 * their effects, and plays the unlock cinematics. EvaluateState sets everything at once, without a
 * cinematic. UnlockPlanet instead starts a coroutine that goes step by step through the star path,
 * the planet and the next planet's nebula, with the camera moving between them. Both end by moving
 * the limit of the camera's scrolling, except in the tutorial's cinematic, which leaves the camera
 * alone.
 */
#include "universe/Galaxy.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/CameraBounds.h"
#include "universe/Planet.h"
#include "universe/PlanetEffects.h"
#include "universe/UniverseCameraDrag.h"
#include "universe/UniverseMap.h"
#include "universe/screens/HangarUI.h"
#include "universe/screens/UniverseUI.h"

ENGINE_REGISTER(Galaxy);

namespace {

constexpr HangarId SecondHangar{0, 1};
constexpr float CameraHopTime = 0.3f;
constexpr float CameraFollowTime = 2;
constexpr float MusicFadeOutPerFrame = 0.2f;
constexpr float MusicFadeInPerFrame = 0.05f;

UniverseMap& Map() {
    return *GameSession::Current()->UniverseMap();
}

Engine::Routine MoveCameraTo(const Planet& planet, float smoothTime) {
    return Map().CameraDrag()->AnimateToPositionRoutine(planet.Position(), false, smoothTime);
}

} // namespace

void Galaxy::Describe(Engine::Fields& fields) {
    fields("cameraBounds", cameraBounds);
    fields("nebulaManager", nebulaManager);
    fields("starPathManager", starPathManager);
}

void Galaxy::OnCreate() {
    planets = GetAllInChildren<Planet>(Engine::Search::IncludeInactive);
    // UpdateSafeTop relies on this order to find the furthest planet.
    std::ranges::sort(planets, {}, &Planet::HangarId);
}

Planet& Galaxy::GetPlanet(HangarId hangar) const {
    const auto found = std::ranges::find(planets, hangar, &Planet::HangarId);
    if (found == planets.end()) {
        throw Engine::InvalidOperation("The galaxy has no planet for " + hangar.ToString());
    }
    return **found;
}

Planet& Galaxy::ActivePlanet() const {
    return GetPlanet(SpaceCenterSession::Current()->Id());
}

Engine::Ref<Nebula> Galaxy::TutorialNebula() const {
    return nebulaManager->TutorialNebula();
}

void Galaxy::EvaluateState() {
    for (const auto& planet : planets) {
        // The planet comes first, because the nebula and the star path read the state it has just
        // taken.
        planet->EvaluateState();
        nebulaManager->EvaluateState(*planet);
        starPathManager->EvaluateState(*planet);
    }
    UpdateSafeTop();
}

void Galaxy::UpdateSafeTop() {
    // Searches from the last hangar backwards. With the states Unlocked, New, Locked and Hidden it
    // finds the third planet; with none locked, the last planet is the limit. There must be at
    // least one planet.
    const auto forSale = std::ranges::find(planets.rbegin(), planets.rend(), HangarState::Locked, &Planet::State);
    const Planet& top = forSale == planets.rend() ? *planets.back() : **forSale;
    cameraBounds->SafeTop()->SetPosition(top.Position());
    cameraBounds->RefreshBounds();
}

void Galaxy::UnlockPlanet(HangarId hangar) {
    unlockPlanetRoutine.Start(hangar == HangarId::FirstHangar ? TutorialCinematic() : UnlockCinematic(hangar));
}

Engine::Routine Galaxy::TutorialCinematic() {
    const auto screen = Map().UniverseUI();
    OnCinematicStart.Raise();
    PlaySound(&SoundEffectsManager::AssemblyPayload);
    co_await screen->SetCinematicModeRoutine(true);

    PlaySound(&SoundEffectsManager::UnlockNewBase);
    co_await GetPlanet(HangarId::FirstHangar).Unlock();

    co_await screen->SetCinematicModeRoutine(false);
    screen->GetHangarUI(SecondHangar)->SetActive(false);
    OnCinematicEnd.Raise();
}

Engine::Routine Galaxy::UnlockCinematic(HangarId hangar) {
    const auto screen = Map().UniverseUI();
    const auto music = GameSession::Current()->AudioManager()->MusicManager();
    const HangarBalance* previous = BalanceDatabase::Instance().GetPreviousHangar(hangar);
    const HangarBalance* next = BalanceDatabase::Instance().GetNextHangar(hangar);
    Planet& planet = GetPlanet(hangar);

    OnCinematicStart.Raise();
    PlaySound(&SoundEffectsManager::AssemblyPayload);
    music->FadeVolumeOut(MusicFadeOutPerFrame);
    // Off until the camera has made its last move, as the cinematic steers the camera through this
    // same object.
    Map().CameraDrag()->SetEnabled(false);
    co_await screen->SetCinematicModeRoutine(true);
    // A hangar with none before it has no path to follow from, so the camera starts at the planet
    // itself.
    co_await MoveCameraTo(previous ? GetPlanet(previous->HangarId()) : planet, CameraHopTime);

    PlaySound(&SoundEffectsManager::PirilimPimPim);
    // Not awaited, so the camera travels while the stars light up.
    followStarsRoutine.Start(MoveCameraTo(planet, CameraFollowTime));
    co_await starPathManager->Unlock(hangar);
    // The stars set the length of this step. A camera move still under way is ended here, so that
    // it does not compete with those that follow.
    followStarsRoutine.Stop();

    PlaySound(&SoundEffectsManager::UnlockNewBase);
    co_await planet.Unlock();
    if (next) {
        co_await RevealNextPlanet(hangar, next->HangarId());
    }

    // Has to wait until RevealNextPlanet has evaluated the next planet, which may only then be the
    // locked one that sets the limit.
    UpdateSafeTop();
    Map().CameraDrag()->SetEnabled(true);
    music->FadeVolumeIn(MusicFadeInPerFrame);
    co_await screen->SetCinematicModeRoutine(false);
    OnCinematicEnd.Raise();
}

Engine::Routine Galaxy::RevealNextPlanet(HangarId unlocked, HangarId next) {
    // Evaluated before the camera arrives, so the planet already has its new state when the nebula
    // over it opens.
    GetPlanet(next).EvaluateState();
    co_await MoveCameraTo(GetPlanet(next), CameraHopTime);
    PlaySound(&SoundEffectsManager::OpenGalaxy);
    // Takes the hangar just unlocked, not the next one: the manager looks up the next itself.
    co_await nebulaManager->Unlock(unlocked);
    co_await MoveCameraTo(GetPlanet(unlocked), CameraHopTime);
}
