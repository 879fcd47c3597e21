/*
 * Finds the first engineer of the current mission, projects the position onto the screen and plays
 * a few coin particles there.
 */
#include "tutorial/TutorialUtils.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "missions/MissionManager.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/currency/CurrencyParticles.h"
#include "production/workers/Worker.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/feedback/FeedbackManager.h"

void TutorialUtils::ShowMoneyEarnedFeedback() {
    constexpr float SpreadPixels = 60;

    const SpaceCenterSession& hangar = *SpaceCenterSession::Current();
    const auto& platforms = hangar.Mission()->EngineerWorkAreas();
    // Without a platform or a worker on the first one there is no place to start from, so no coins
    // are shown.
    if (platforms.empty() || platforms.front()->Workers().empty()) {
        return;
    }
    const Engine::Vec3 engineer = platforms.front()->Workers().front()->Object().Position();
    const Engine::Vec2 corner(hangar.CameraManager()->Camera()->WorldToScreenPoint(engineer));
    for (int coins = Engine::Random::Range(3, 6); coins > 0; --coins) {
        const Engine::Vec2 offset{Engine::Random::Value(), Engine::Random::Value()};
        // One coin per call gives each its own place: draws of 0.5 and 0.25 shift it by 30 and 15
        // pixels.
        GameSession::Current()->FeedbackManager()->SoftParticles()->CreateAndPlay(1, corner + offset * SpreadPixels);
    }
}
