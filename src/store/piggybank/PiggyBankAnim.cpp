/*
 * Plays the pig's sounds, animation triggers and particles when it appears, is tapped or is
 * bought.
 */
#include "store/piggybank/PiggyBankAnim.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(PiggyBankAnim);

void PiggyBankAnim::BuyPig() {
    PlaySound(&SoundEffectsManager::PigOpen);
    Get<Engine::Animator>()->SetTrigger("open");
    for (const auto& particles : openParticles) {
        particles->Play();
    }
}

void PiggyBankAnim::Interact() {
    // A dropped tap does not move the stored time, so steady tapping still gets through: of taps
    // at 10.0, 10.3 and 10.6 seconds, the first and third play.
    if (Engine::Time::Now() - lastInteractionTime < INTERACTION_COOLDOWN) {
        return;
    }
    lastInteractionTime = Engine::Time::Now();
    // The upper bound is exclusive, so this gives 1 to 4. The same number picks the trigger and
    // the sound, which keeps them matched.
    const int interaction = Engine::Random::Range(1, InteractionCount + 1);
    Get<Engine::Animator>()->SetTrigger(fmt::format("interact{}", interaction));
    GameSession::Current()->AudioManager()->SoundEffectsManager()->PigInteract(interaction);
    if (clickParticle) {
        clickParticle->Play();
    }
}

void PiggyBankAnim::Describe(Engine::Fields& fields) {
    fields("openParticles", openParticles);
    fields.Optional("clickParticle", clickParticle);
    fields.Action("Interact", this, &PiggyBankAnim::Interact);
}

void PiggyBankAnim::OnActivate() {
    PlaySound(&SoundEffectsManager::PigStart);
}
