#pragma once

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "foundation/Number.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "missions/screens/RocketUI.h"
#include "production/Player.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "universe/UniverseMap.h"

namespace Engine {
class Button;
}
class BaseWorkArea;
class UnderConstructionWorkAreaUI;

/// The running game as the tutorial's steps see it: short ways to its parts, and the switches that many steps throw.
namespace Stage {

inline GameSession& Session() {
    return *GameSession::Current();
}

inline SpaceCenterSession& Hangar() {
    return *SpaceCenterSession::Current();
}

inline MissionManager& Mission() {
    return *Hangar().Mission();
}

inline RocketUI& HangarScreen() {
    return *Hangar().RocketUI();
}

inline CameraDrag& Camera() {
    return *Hangar().CameraManager()->CameraDrag();
}

inline UniverseMap& Map() {
    return *Session().UniverseMap();
}

inline PersistentUI& Hud() {
    return *Session().PersistentUI();
}

inline CommandTableUI& Tabs() {
    return *Hud().CommandTableUI();
}

inline SoftCurrencyManager& Coins() {
    return Session().Player().SoftCurrencyWallet();
}

enum class HudPart { SoftCurrency, HardCurrency, AdCurrency, Multiplier, Settings, Objective, CommandTable };

void Show(std::initializer_list<HudPart> parts);
void Hide(std::initializer_list<HudPart> parts);
/// Hides every other part.
void ShowOnly(std::initializer_list<HudPart> parts);

void SetBackKeyEnabled(bool enabled);
/// A padlocked tab stays unusable.
void SetTabsInteractable(bool interactable);
Engine::Button& LaunchButton();

/// Stops the whole production chain, or sets it going by itself.
void SetWorking(bool working);
/// The payload's purchase panel; null once it is bought.
Engine::Ref<UnderConstructionWorkAreaUI> PayloadUI();
/// Brings the tip of the rocket into view.
void MoveCameraToTop(bool enableDragOnEnd);
/// Glides the camera, unless something holds it, as little as it must for the area's button to be clear of the HUD.
void BringIntoView(const BaseWorkArea& area);

bool IsAt(ObjectiveStateEnum objective);
/// From a launch until its results are collected, across restarts.
bool AreResultsPending();

/// Whether a step may take the screen over: no launch, prize or other step's lock is under way.
bool IsCalm();
/// Calm, and with no screen or popup open over the hangar: the moment for a word about something in it.
bool IsHangarInView();
/// Closes the map, the centres and the popups.
void ReturnToHangar();
/// How much of the rocket is built; 0 outside the build.
float BuildRatio();

/// Coins from the tutorial do not count towards the rocket.
void GiveCoins(Number amount);
/// Gives what is missing, if anything.
void TopUpCoinsTo(Number price);

} // namespace Stage
