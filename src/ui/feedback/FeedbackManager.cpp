/*
 * Collects the feedback components below this object once, at creation, and later switches the
 * currency streams as a group. The searches include inactive objects, so an effect may start out
 * hidden in the template.
 */
#include "ui/feedback/FeedbackManager.h"

#include "boosts/instant/screens/InstantBoostFeedback.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "production/screens/currency/CurrencyParticles.h"
#include "production/screens/world/WorkAreaParticlesManager.h"
#include "store/piggybank/screens/PiggyBankFeedback.h"

ENGINE_REGISTER(FeedbackManager);

void FeedbackManager::OnCreate() {
    softParticles = GetInChildren<SoftCurrencyParticles>(Engine::Search::IncludeInactive);
    hardParticles = GetInChildren<HardCurrencyParticles>(Engine::Search::IncludeInactive);
    adParticles = GetInChildren<AdCurrencyParticles>(Engine::Search::IncludeInactive);
    skillParticles = GetInChildren<SkillCurrencyParticles>(Engine::Search::IncludeInactive);
    workAreaParticles = GetInChildren<WorkAreaParticlesManager>(Engine::Search::IncludeInactive);

    piggyParticles = GetInChildren<PiggyCurrencyParticles>(Engine::Search::IncludeInactive);

    instantBoostFeedback = GetInChildren<::InstantBoostFeedback>(Engine::Search::IncludeInactive);

    itemEarned = GetInChildren<ItemEarnedFeedback>(Engine::Search::IncludeInactive);
    itemSpriteManager = GetInChildren<ItemSpriteContainerManager>(Engine::Search::IncludeInactive);
    // Needs the search above to have succeeded, as the reference is used without a check.
    itemSpriteManager->Initialize();
}

void FeedbackManager::SetParticlesActive(bool active) {
    // Inactive streams must be included, or those switched off could not be found to switch on
    // again. Switching one off runs its OnDeactivate(), which stops its icons.
    for (const auto& particles :
         currencyParticles->GetAllInChildren<UIFakeParticles>(Engine::Search::IncludeInactive)) {
        particles->SetActive(active);
    }
}
