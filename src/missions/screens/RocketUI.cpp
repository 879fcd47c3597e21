/*
 * Builds and owns the scrolling buttons of one mission. Setup takes the work areas the builder
 * already has, makes an element for each from a template, then listens for areas that are created
 * later. areaUiDictionary ties areas to elements: CreateWorkAreaUI adds an entry, RemoveWorkAreaUI
 * drops it when the element announces its end, and the lookups and the show/hide switch read it.
 * Clicks lead on to popups that belong to the session's persistent UI, not to this layer.
 */
#include "missions/screens/RocketUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/batteries/screens/IncomeBoostFloor.h"
#include "boosts/batteries/screens/IncomeBoostUIPopup.h"
#include "engine/ui/RectTransform.h"
#include "leaders/avatar/SuperWorkerActor.h"
#include "leaders/avatar/SuperWorkerUI.h"
#include "missions/MissionBuilder.h"
#include "missions/screens/PayloadResourcesIndicatorUI.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "production/screens/world/WorkAreaUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(RocketUI);

void RocketUI::Describe(Engine::Fields& fields) {
    fields("scrollContent", scrollContent);
    fields("underConstructionWorkAreaUITemplate", underConstructionWorkAreaUITemplate);
    fields("payloadResourcesUITemplate", payloadResourcesUITemplate);
}

// The areas at hand are walked before the listener for new ones is added. An area that arrives
// both ways still gets one element, because CreateWorkAreaUI returns early for an area it knows.
// areaUiDictionary therefore starts with the deliverer, the elevator and then the engineers'
// floors.
void RocketUI::Setup(MissionBuilder& builder) {
    incomeBoostFloor = builder.IncomeBoostFloor();
    incomeBoostFloor->OnClick.Add(this, &RocketUI::ShowIncomeBoostPopupUI);

    CreateWorkAreaUI(*builder.DelivererWorkArea());
    CreateWorkAreaUI(*builder.ElevatorWorkArea());
    CreateSuperWorkerUI();
    for (const auto& floor : builder.EngineerWorkAreas()) {
        CreateWorkAreaUI(*floor);
    }
    payloadResourcesUI = payloadResourcesUITemplate.Instantiate(&scrollContent->Object());
    payloadResourcesUI->Initialize();
    builder.OnWorkAreaCreated.Add(this, &RocketUI::CreateWorkAreaUI);
}

void RocketUI::CreateWorkAreaUI(BaseWorkArea& area) {
    if (ElementOf(area)) {
        return;
    }
    // Payload areas share this layer's under-construction template, while other areas bring their
    // own.
    const Engine::Prototype<WorkAreaUI> source =
        area.IsPayload() ? Engine::Prototype<WorkAreaUI>(underConstructionWorkAreaUITemplate)
                         : area.WorkAreaUITemplate();
    const auto element = source.Instantiate(&scrollContent->Object());
    // Index 1 leaves the first child of the scroll content in place and pushes earlier elements
    // back: after areas A and B are made in that order, B stands at 1 and A at 2.
    element->Object().SetSiblingIndex(1);
    // The floors' buttons are told apart by their floor, as the player tells them apart by their place.
    if (area.Workstation() == Workstation::Platform && !area.IsPayload()) {
        // An element named "Floor" on floor 3 becomes "Floor3".
        element->Object().SetName(fmt::format("{}{}", element->Object().Name(), area.FloorNumber()));
    }
    // The entry is made before Setup, so ElementOf already finds the element while it is being set
    // up.
    areaUiDictionary.emplace_back(area, element);
    element->Setup(area);
    if (!area.IsPayload()) {
        // Payload elements get no upgrade listener, so clicking one never opens the upgrade popup
        // from here.
        element->OnClickUpgrade.Add(this, &RocketUI::ShowUpgradeUI);
    }
    element->OnBeingDestroyed.Add(this, &RocketUI::RemoveWorkAreaUI);
    element->SetActive(true);
}

// Matches by element, since that is what the event hands over. Once the entry is gone, ElementOf
// returns null for the area and CreateWorkAreaUI can make it a new element.
void RocketUI::RemoveWorkAreaUI(WorkAreaUI& element) {
    std::erase_if(areaUiDictionary, [&element](const auto& entry) { return entry.second == &element; });
    element.Object().Destroy();
}

void RocketUI::CreateSuperWorkerUI() {
    // Without an avatar superWorkerUI stays null, which callers of its getter must expect.
    if (const auto avatar = SpaceCenterSession::Current()->SuperWorkerActor()) {
        superWorkerUI = avatar->UITemplate().Instantiate(&scrollContent->Object());
    }
}

Engine::Ref<WorkAreaUI> RocketUI::ElementOf(const BaseWorkArea& area) const {
    const auto found =
        std::ranges::find_if(areaUiDictionary, [&area](const auto& entry) { return entry.first == &area; });
    return found == areaUiDictionary.end() ? nullptr : found->second;
}

// Reaches just the elements present at the call; CreateWorkAreaUI activates each new one itself.
void RocketUI::SetWorkAreaActive(bool active) {
    for (const auto& [area, element] : areaUiDictionary) {
        element->SetActive(active);
    }
}

void RocketUI::ShowUpgradeUI(BaseWorkArea& area) const {
    UpgradeUI()->Setup(area);
    UpgradeUI()->SetActive(true);
}

void RocketUI::ShowIncomeBoostPopupUI() const {
    IncomeBoostUIPopup()->Setup();
}

// Looked up through the current session at each call and not kept, so that no popup of an earlier
// session is held here.
Engine::Ref<UpgradeUI> RocketUI::UpgradeUI() const {
    const auto session = GameSession::Current();
    return session ? session->PersistentUI()->UpgradeUI() : nullptr;
}

Engine::Ref<IncomeBoostUIPopup> RocketUI::IncomeBoostUIPopup() const {
    const auto session = GameSession::Current();
    return session ? session->PersistentUI()->IncomeBoostUIPopup() : nullptr;
}

Engine::Ref<InstantBoostPopupUI> RocketUI::InstantBoostPopupUI() const {
    const auto session = GameSession::Current();
    return session ? session->PersistentUI()->InstantBoostPopupUI() : nullptr;
}
