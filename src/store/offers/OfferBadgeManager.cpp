/*
 * Shows and hides all badges through one container. Initialize subscribes first and then calls the
 * rocket handler itself, so a game that is already past the threshold needs no further launch.
 * Changes of connection, scene and rocket count all end in SetBadgesActive, which applies the
 * unlock check whatever the caller asks for.
 */
#include "store/offers/OfferBadgeManager.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "gamedata/Settings.h"
#include "inventory/opening/LootBoxManager.h"
#include "store/offers/screens/BaseOfferBadgeUI.h"
#include "store/piggybank/PiggyBankSceneManager.h"

ENGINE_REGISTER(OfferBadgeManager);

bool OfferBadgeManager::IsFeatureUnlocked() {
    return GameSession::Current()->TotalRocketsLaunched() >= Settings::OffersSettings::ROCKETS_TO_UNLOCK;
}

void OfferBadgeManager::Initialize() {
    AddListeners();
    HandleRocketLaunched();
}

Engine::Ref<BaseOfferBadgeUI> OfferBadgeManager::CreateBadge(std::string_view templatePath, IOffer& offer) {
    const auto badge = Engine::Instantiate<BaseOfferBadgeUI>(templatePath, container);
    badge->Setup(offer);
    // The new badge is already among the children, so the last valid index is the count less one:
    // as the second child, a badge of priority 2 gets index 1.
    badge->Object().SetSiblingIndex(std::min(badge->Priority(), container->ChildCount() - 1));
    return badge;
}

void OfferBadgeManager::SetBadgesActive(bool active) {
    container->SetActive(active && IsFeatureUnlocked());
}

void OfferBadgeManager::AddListeners() {
    // The remembered flag matters here: coming back online while a loot box is open must not bring
    // the badges up over it.
    ApplicationSession::ConnectionVerifier().OnConnectionStatusChanged.Add(
        this, [this](bool isOnline) { SetBadgesActive(isOnline && shouldBeEnabled); });
    for (Engine::Event<>* start : {&PiggyBankSceneManager::OnSceneStart, &LootBoxManager::OnSceneStart}) {
        start->Add(this, [this] { SetShouldBeEnabled(false); });
    }
    for (Engine::Event<>* exit : {&PiggyBankSceneManager::OnSceneExit, &LootBoxManager::OnSceneExit}) {
        exit->Add(this, [this] { SetShouldBeEnabled(true); });
    }
    GameSession::Current()->OnRocketLaunched.Add(this, &OfferBadgeManager::HandleRocketLaunched);
}

void OfferBadgeManager::HandleRocketLaunched() {
    if (IsFeatureUnlocked()) {
        GameSession::Current()->OnRocketLaunched.RemoveAll(this);
        SetBadgesActive(true);
    } else {
        SetShouldBeEnabled(false);
    }
}

void OfferBadgeManager::SetShouldBeEnabled(bool value) {
    shouldBeEnabled = value;
    SetBadgesActive(value);
}
