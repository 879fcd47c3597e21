/*
 * Holds the skills that act on an area and turns them into multipliers. AddRange extends the list
 * of boosted workers and hands the skills to Trigger, which drops unusable ones, stores the rest
 * and makes a boost for each pair of skill and worker. The multipliers and the yes-or-no questions
 * don't look at those boosts. They are worked out from activeSkills on each call, by matching its
 * effects against the sets defined below.
 */
#include "production/boosts/WorkAreaBoost.h"

#include "production/workers/Worker.h"

namespace {

using enum WorkerBoostEffect;

// MixedSpeeds belongs to all three sets, so one such skill of 0.5 halves the multipliers for trip,
// loading and unloading together. WorkSpeed counts towards unloading but not loading.
constexpr WorkerBoostEffect AnyAffectingTripTime = TripTime | MixedSpeeds;
constexpr WorkerBoostEffect AnyAffectingLoadSpeed = LoadSpeed | MixedSpeeds;
constexpr WorkerBoostEffect AnyAffectingUnloadSpeed = WorkSpeed | UnloadSpeed | MixedSpeeds;
constexpr WorkerBoostEffect AnyWorkBoost = AnyAffectingLoadSpeed | AnyAffectingUnloadSpeed;
// UpgradeCost is left out, since it bears on prices and not on output.
constexpr WorkerBoostEffect AnyAffectingTotalProduction = AnyAffectingTripTime | AnyWorkBoost | MultiplyOutput;

bool IsUsable(const WorkAreaBoost::Skill& skill) {
    // Turns the value into its name and back. A value for which this fails is logged and dropped,
    // while None is dropped without a message.
    if (!Engine::ParseEnum<WorkerBoostEffect>(Engine::EnumName(skill.effect))) {
        Engine::Log::Error("Received unhandled WorkerBoostEffect");
        return false;
    }
    return skill.effect != None;
}

} // namespace

void WorkAreaBoost::AddRange(std::span<const Engine::Ref<Worker>> workers, std::vector<Skill> skills) {
    for (const auto& worker : workers) {
        // Keeps the workers unique. A worker listed twice would get each boost twice.
        if (std::ranges::find(boostedWorkers, worker) == boostedWorkers.end()) {
            boostedWorkers.push_back(worker);
        }
    }
    // Runs for the whole list, so workers boosted earlier also change to the new skills.
    Trigger(std::move(skills));
}

void WorkAreaBoost::Trigger(std::vector<Skill> skills) {
    // The old boosts are destroyed before new ones are made, so the two sets do not act together.
    activeBoosts.clear();
    // Returning before the skills are stored keeps activeSkills empty, so the multipliers stay 1
    // for an area without boosted workers.
    if (boostedWorkers.empty()) {
        return;
    }
    std::erase_if(skills, std::not_fn(IsUsable));
    activeSkills = skills;
    // Two skills and three workers make six boosts, which live until the next Trigger or Clear.
    for (const Skill& skill : skills) {
        for (const auto& worker : boostedWorkers) {
            activeBoosts.push_back(IWorkerBoost::ApplyBoost(skill.effect, *worker, skill.value));
        }
    }
}

void WorkAreaBoost::Clear() {
    // The workers are forgotten too, so a later Trigger has no effect until AddRange brings some
    // in.
    boostedWorkers.clear();
    activeSkills.clear();
    activeBoosts.clear();
}

float WorkAreaBoost::TripTimeMultiplier() const {
    return GetActiveMultiplier(AnyAffectingTripTime);
}

float WorkAreaBoost::UpgradeCostMultiplier() const {
    return GetActiveMultiplier(UpgradeCost);
}

float WorkAreaBoost::LoadSpeedMultiplier() const {
    return GetActiveMultiplier(AnyAffectingLoadSpeed);
}

float WorkAreaBoost::UnloadSpeedMultiplier() const {
    return GetActiveMultiplier(AnyAffectingUnloadSpeed);
}

float WorkAreaBoost::ProductionMultiplier() const {
    return GetActiveMultiplier(MultiplyOutput);
}

bool WorkAreaBoost::IsAnyActiveAffectingTotalProduction() const {
    return IsBoostActive(AnyAffectingTotalProduction);
}

bool WorkAreaBoost::IsAnyWorkBoostActive() const {
    return IsBoostActive(AnyWorkBoost);
}

bool WorkAreaBoost::IsAnyMoveSpeedBoostActive() const {
    return IsBoostActive(AnyAffectingTripTime);
}

bool WorkAreaBoost::IsUpgradeCostActive() const {
    return IsBoostActive(UpgradeCost);
}

std::string WorkAreaBoost::ToString() const {
    return fmt::format("TripTimeMultiplier: {0} UpgradeCostMultiplier: {1} LoadSpeedMultiplier: {2}"
                       " UnloadSpeedMultiplier: {3} ProductionMultiplier: {4}",
                       TripTimeMultiplier(), UpgradeCostMultiplier(), LoadSpeedMultiplier(), UnloadSpeedMultiplier(),
                       ProductionMultiplier());
}

bool WorkAreaBoost::IsBoostActive(WorkerBoostEffect effects) const {
    // One skill within the set is enough, whatever its value.
    return std::ranges::any_of(activeSkills, [effects](const Skill& skill) { return Contains(effects, skill.effect); });
}

float WorkAreaBoost::GetActiveMultiplier(WorkerBoostEffect effects) const {
    // Starts from 1, which is also the answer when no skill matches. With LoadSpeed at 0.5 and
    // MixedSpeeds at 0.8, loading gets 0.5 * 0.8 = 0.4, while the trip gets just 0.8.
    float product = 1;
    for (const Skill& skill : activeSkills) {
        if (Contains(effects, skill.effect)) {
            product *= skill.value;
        }
    }
    return product;
}
