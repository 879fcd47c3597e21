/*
 * Answers each question from the session, camera or boost manager that is current at the time of
 * the call. Nothing is stored here, so the answers follow a change of hangar.
 */
#include "production/hangar/ActiveHangar.h"

#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/render/Camera.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "ui/cameras/HangarCameraManager.h"

namespace ActiveHangar {

Engine::Ref<MissionManager> Mission() {
    const auto hangar = SpaceCenterSession::Current();
    return hangar ? hangar->Mission() : nullptr;
}

MissionBuilder& Builder() {
    // Call this only while a hangar with a mission is loaded, as neither pointer is tested.
    return *Mission()->MissionBuilder();
}

bool IsFuelPhase() {
    const auto mission = Mission();
    // Without a mission the answer is false, so callers need no test of their own.
    return mission && mission->IsFuelPhase();
}

float IncomeMultiplier() {
    return IncomeBoostManager::Current().TotalMultiplier();
}

SourcePosition ScreenPointOf(Engine::Vec3 worldPoint) {
    return Engine::Vec2(SpaceCenterSession::Current()->CameraManager()->Camera()->WorldToScreenPoint(worldPoint));
}

} // namespace ActiveHangar
