/*
 * Sends each currency's flying icons to the currency icon of its HUD counter. Destination walks
 * from the session through PersistentUI to the counter on every call and keeps nothing, so the
 * session, the HUD and that counter must exist whenever it is called. A new currency needs its own
 * class here and a registration.
 */
#include "production/screens/currency/CurrencyParticles.h"

#include "app/GameSession.h"
#include "engine/ui/Image.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(SoftCurrencyParticles);
ENGINE_REGISTER(HardCurrencyParticles);
ENGINE_REGISTER(AdCurrencyParticles);
ENGINE_REGISTER(SkillCurrencyParticles);

Engine::Ref<Engine::SceneObject> SoftCurrencyParticles::Destination() {
    return AimAt(GameSession::Current()->PersistentUI()->SoftCurrencyUI()->CurrencyIcon()->Object());
}

Engine::Ref<Engine::SceneObject> HardCurrencyParticles::Destination() {
    return AimAt(GameSession::Current()->PersistentUI()->HardCurrencyUI()->CurrencyIcon()->Object());
}

Engine::Ref<Engine::SceneObject> AdCurrencyParticles::Destination() {
    return AimAt(GameSession::Current()->PersistentUI()->AdCurrencyUI()->CurrencyIcon()->Object());
}

Engine::Ref<Engine::SceneObject> SkillCurrencyParticles::Destination() {
    return AimAt(GameSession::Current()->PersistentUI()->SkillCurrencyUI()->CurrencyIcon()->Object());
}
