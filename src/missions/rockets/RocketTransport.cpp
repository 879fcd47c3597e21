/*
 * Moves the crawler between the launch pad and the tower position it was created at. Each
 * placement first tells the rockets beneath it whether they still wait, then raises
 * OnDestinationReached, so listeners find the rockets up to date.
 */
#include "missions/rockets/RocketTransport.h"

#include "foundation/Mathfx.h"
#include "missions/rockets/RocketManager.h"

ENGINE_REGISTER(RocketTransport);

namespace {
constexpr float MoveSeconds = 2;
constexpr float ArrivalTolerance = 1e-5f;
} // namespace

void RocketTransport::OnCreate() {
    endPosition = Object().Position();
}

void RocketTransport::MoveToUnderConstructionPosition() {
    Object().SetPosition(startPosition);
    TellRocket(false);
    // Raised at the pad too, so listeners have to ask HasReachedDestination where it stands.
    OnDestinationReached.Raise();
}

void RocketTransport::MoveToConstructionTower() {
    moveRoutine.Start(Move());
}

bool RocketTransport::HasReachedDestination() const {
    return glm::distance(Object().Position(), endPosition) < ArrivalTolerance;
}

Engine::Routine RocketTransport::Move() {
    const Engine::Vec3 from = Object().Position();
    for (float t = 0; t < 1; t += Engine::Time::Delta() / MoveSeconds) {
        Object().SetPosition(Engine::Lerp(from, endPosition, Mathfx::Sinerp(0.0f, 1.0f, t)));
        co_await Engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so this puts it exactly on the end position.
    Object().SetPosition(endPosition);
    TellRocket(true);
    OnDestinationReached.Raise();
}

void RocketTransport::TellRocket(bool atTower) {
    // A waiting rocket may have deactivated itself, and a search without inactive objects would
    // never wake it.
    for (const auto& rocket : GetAllInChildren<RocketManager>(Engine::Search::IncludeInactive)) {
        rocket->SetAwaitingTower(!atTower);
    }
}
