/*
 * Answers whether the player may be asked for a rating, from two stored preferences: a mark left
 * by Rate() and the time of the last Postpone().
 */
#include "platform/RatingPrompt.h"

#include "engine/core/GameClock.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"

using Engine::DateTime;

namespace {
constexpr std::string_view RatedKey = "Rating.Rated";
constexpr std::string_view PostponedKey = "Rating.PostponedAt";
} // namespace

void LocalRatingPrompt::Initialize(std::string newStoreLink, Engine::TimeSpan newPostponeCooldown) {
    storeLink = std::move(newStoreLink);
    postponeCooldown = newPostponeCooldown;
}

bool LocalRatingPrompt::MayAsk() const {
    auto postponedAt = DateTime::FromIso(Engine::Preferences::GetString(PostponedKey));
    if (postponedAt && *postponedAt > DateTime::UtcNow()) {
        // Set by a clock that ran ahead: the rest begins now, and stays so.
        Engine::Preferences::SetString(PostponedKey, Engine::GameClock::Hold(*postponedAt, {}).ToString());
    }
    // With a cooldown of three days, a postponement two days ago refuses and one exactly three
    // days ago allows. After a correction above, postponedAt still holds the future time, so the
    // difference is negative.
    return !Engine::Preferences::Has(RatedKey) &&
           (!postponedAt || DateTime::UtcNow() - *postponedAt >= postponeCooldown);
}

void LocalRatingPrompt::Rate() {
    // MayAsk() looks only at whether the key exists, not at its value.
    Engine::Preferences::SetInt(RatedKey, 1);
    Engine::Application::OpenUrl(storeLink);
}

void LocalRatingPrompt::Postpone() {
    Engine::Preferences::SetString(PostponedKey, DateTime::UtcNow().ToString());
}
