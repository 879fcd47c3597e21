/*
 * Gives the shop's sections their common behaviour: each activation checks whether the section
 * should show and then runs the subclass's Setup(), and the offers and the spinner are switched as
 * opposites.
 */
#include "store/shop/IAPCategory.h"

#include "app/GameSession.h"
#include "tutorial/TutorialManager.h"

ENGINE_REGISTER(LoadingUI);

void IAPCategory::SetLoadingActive(bool isLoading) {
    if (loading) {
        SetOffersActive(!isLoading);
        loading->SetActive(isLoading);
    }
}

void IAPCategory::Describe(Engine::Fields& fields) {
    fields("category", category);
    fields("offersContainer", offersContainer);
    fields.Optional("offerTemplate", offerTemplate);
    fields.Optional("loading", loading);
}

void IAPCategory::OnActivate() {
    if (!ShouldBeEnabled()) {
        SetActive(false);
    }
    Setup();
}

bool IAPCategory::AwaitStore() {
    Engine::Event<>& onInitialized = GameSession::Current()->IAPManager()->OnIAPInitialized;
    // Setup() may come here at every activation, so the old listener goes first; otherwise one
    // initialization would run Setup() several times.
    onInitialized.RemoveAll(this);
    if (!IAPManager::IsIAPInitialized()) {
        onInitialized.Add(this, &IAPCategory::Setup);
    }
    return IAPManager::IsIAPInitialized();
}

bool IAPCategory::HasReachedBatteryLesson() {
    return GameSession::Current()->Tutorial()->WasStepTriggered(TutorialSequenceId::Main, TutorialStepId::UseBattery);
}
