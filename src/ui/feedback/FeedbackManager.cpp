#include "ui/feedback/FeedbackManager.h"

#include "ui/feedback/UIFakeParticles.h"

ENGINE_REGISTER(FeedbackManager);

void FeedbackManager::OnCreate() {
    // WIRE(production): softParticles = GetInChildren<SoftCurrencyParticles>(Engine::Search::IncludeInactive); likewise
    // hard, ad, skill and workAreaParticles.

    // WIRE(store): piggyParticles = GetInChildren<PiggyCurrencyParticles>(Engine::Search::IncludeInactive);

    // WIRE(boosts): instantBoostFeedback = GetInChildren<::InstantBoostFeedback>(Engine::Search::IncludeInactive);

    // WIRE(rewards): itemEarned and itemSpriteManager = GetInChildren<...>(Engine::Search::IncludeInactive);
    // itemSpriteManager->Initialize();
}

void FeedbackManager::SetParticlesActive(bool active) {
    for (const auto& particles :
         currencyParticles->GetAllInChildren<UIFakeParticles>(Engine::Search::IncludeInactive)) {
        particles->SetActive(active);
    }
}
