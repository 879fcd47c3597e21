/*
 * Writes a load as a number in the world and, for a floor, switches signs and piles along with it.
 * The base subscribes to whichever event its subclass returns from LoadChanged. A report goes
 * through UpdateResourceText, which sets the label's colour and text and then calls ShowStock. The
 * floor overrides that hook, while the elevator keeps the empty default and shows just the number.
 */
#include "production/areas/StockFeedback.h"

#include "engine/text/Label.h"
#include "foundation/Mathn.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/ActiveHangar.h"

ENGINE_REGISTER(FeedbackFloor);
ENGINE_REGISTER(FeedbackElevator);

namespace {

constexpr std::string_view ZERO = "000";

void ShowIfPresent(Engine::SceneObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

} // namespace

void StockFeedback::Describe(Engine::Fields& fields) {
    fields.Optional("currentResources", currentResources);
    fields("emptyTextColor", emptyTextColor);
}

void StockFeedback::OnStart() {
    // Without a label there is no subscription, so ShowStock is not called either and the signs
    // stay as the scene has them.
    if (currentResources) {
        LoadChanged().Add(this, &StockFeedback::UpdateResourceText);
        // The event tells of later changes, so the first display has to come from the saved floor.
        UpdateResourceText(Get<BaseWorkArea>()->FloorData().sourceWorkBenchLoad);
    }
}

void StockFeedback::UpdateResourceText(Number current) {
    // A tiny remainder counts as empty too, and is shown as 000 in the empty colour.
    const bool isEmpty = Mathn::IsApproximatelyZero(current);
    currentResources->SetColor(isEmpty ? emptyTextColor : Engine::Color::White());
    currentResources->SetText(isEmpty ? std::string(ZERO) : current.ToNiceString());
    ShowStock(isEmpty);
}

void FeedbackFloor::Describe(Engine::Fields& fields) {
    StockFeedback::Describe(fields);
    fields.Optional("loadSign", loadSign);
    fields.Optional("emptySign", emptySign);
    fields.Optional("resources", resources);
    fields.Optional("fuelBarrels", fuelBarrels);
}

Engine::Event<Number>& FeedbackFloor::LoadChanged() const {
    return Get<BaseWorkArea>()->OnSourceWorkBenchValueChange;
}

void FeedbackFloor::ShowStock(bool isEmpty) {
    // The phase is read afresh at each report of load, and decides whether a stocked floor shows
    // boxes or barrels.
    const bool isFuel = ActiveHangar::IsFuelPhase();
    ShowIfPresent(emptySign, isEmpty);
    ShowIfPresent(loadSign, !isEmpty);
    ShowIfPresent(resources, !isEmpty && !isFuel);
    ShowIfPresent(fuelBarrels, !isEmpty && isFuel);
}

Engine::Event<Number>& FeedbackElevator::LoadChanged() const {
    return Get<ElevatorWorkArea>()->OnLoadChange;
}
