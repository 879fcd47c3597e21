/*
 * Derives a boost's progress from its start and duration, and defines how its record is compared
 * and saved.
 */
#include "boosts/IncomeBoostActivation.h"

#include "engine/core/Format.h"

// Capped by the duration: a boost of 600 seconds gives 90 after 90 seconds, and 600 after 700.
double IncomeBoostActivation::TimeSpent() const {
    return std::min((Engine::DateTime::UtcNow() - StartDate()).TotalSeconds(), duration);
}

std::string IncomeBoostActivation::ToString() const {
    return Engine::Format("Id: {0}, Hangar: {1}, StartDate: {2}, Multiplier: {3}, Duration: {4}", id, hangar, startDate,
                          multiplier, duration);
}

// Compares the stored start and not StartDate(), whose result can move with the clock.
bool IncomeBoostActivation::operator==(const IncomeBoostActivation& other) const {
    return hangar == other.hangar && startDate == other.startDate && multiplier == other.multiplier &&
           duration == other.duration && id == other.id;
}

void IncomeBoostActivation::Describe(Engine::Fields& fields) {
    fields("hangar", hangar);
    fields("boostType", boostType);
    fields("startDate", startDate);
    fields("multiplier", multiplier);
    fields("duration", duration);
    fields("id", id);
}
