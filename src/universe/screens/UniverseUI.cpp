/*
 * Shows and hides the map's screen in step with the map, and keeps a marker for the hangar of each
 * planet. Bind must come first, because the marker refresh and the closing check read the bound
 * map. Opening refreshes the markers, and so does a hangar unlocked while the screen is open; a
 * marker is created once and reused after that. For a cinematic, the HUD and the content make way
 * for the letterbox and come back after it.
 */
#include "universe/screens/UniverseUI.h"

#include "app/GameSession.h"
#include "engine/ui/Canvas.h"
#include "missions/results/EndGameUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/transitions/CinematicUI.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseMap.h"
#include "universe/screens/HangarUI.h"

ENGINE_REGISTER(UniverseUI);

void UniverseUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("hangarTemplate", hangarTemplate);
    fields("cinematic", cinematic);
    fields("content", content);
    fields("hangarUIContainer", hangarUIContainer);
}

void UniverseUI::Bind(UniverseMap& newMap) {
    map = newMap;
    map->OnUniverseMapEarlyOpen.Add(this, &UniverseUI::Open);
    map->OnUniverseMapEarlyClose.Add(this, &UniverseUI::Close);
}

void UniverseUI::Open() {
    GameSession& session = *GameSession::Current();
    SetActive(true);
    UpdateHangars();
    session.SceneTransition()->FadeOut();
    // Open may run again with no close between, so the old registration goes first and one unlock
    // causes one refresh.
    session.OnHangarUnlocked.RemoveAll(this);
    session.OnHangarUnlocked.Add(this, &UniverseUI::UpdateHangars);
}

bool UniverseUI::CanClose() const {
    const bool isCovered = IsCinematicActive() || GameSession::Current()->EndGameUI()->IsOpen();
    // Being covered blocks closing only while the map is open. Once the map itself has closed, the
    // screen may follow, even under a cinematic.
    return !isCovered || !map->IsOpen();
}

void UniverseUI::OnClosed() {
    GameSession::Current()->OnHangarUnlocked.RemoveAll(this);
    CloseableUI::OnClosed();
}

void UniverseUI::UpdateHangars() {
    for (const auto& planet : map->Galaxy()->Planets()) {
        auto marker = GetHangarUI(planet->HangarId());
        if (!marker) {
            marker = CreateHangar(*planet);
        }
        marker->Setup(*planet);
        marker->SetActive(true);
    }
}

Engine::Ref<HangarUI> UniverseUI::CreateHangar(const Planet& planet) {
    // The marker starts inactive, so that UpdateHangars can hand it its planet before it is
    // activated.
    const auto marker = hangarTemplate.Instantiate(hangarUIContainer, Engine::Start::Inactive);
    marker->Object().SetName(planet.HangarId().ToString());
    return hangars.emplace_back(marker);
}

Engine::Ref<HangarUI> UniverseUI::GetHangarUI(HangarId hangar) const {
    const auto found = std::ranges::find(hangars, hangar, &HangarUI::Id);
    return found == hangars.end() ? nullptr : *found;
}

std::vector<Engine::Ref<Engine::Canvas>> UniverseUI::Canvases() const {
    return GetAllInChildren<Engine::Canvas>(Engine::Search::IncludeInactive);
}

Engine::Ref<IncomeBoostUIPopup> UniverseUI::IncomeBoostPopup() const {
    return GameSession::Current()->PersistentUI()->IncomeBoostUIPopup();
}

bool UniverseUI::IsCinematicActive() const {
    return cinematic->Active();
}

Engine::Routine UniverseUI::SetCinematicModeRoutine(bool active) {
    const auto hud = GameSession::Current()->PersistentUI();
    if (active) {
        hud->SetActive(false);
        HideContent(true);
    }
    // The HUD and the content are hidden before this wait on the way in, and shown after it on the
    // way out, so neither is seen together with a moving letterbox.
    co_await cinematic->EnableRoutine(active);
    if (!active) {
        hud->SetActive(true);
        HideContent(false);
        for (const auto& marker : hangars) {
            marker->TweenIn();
        }
    }
}
