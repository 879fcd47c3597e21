/*
 * Picks the bundles on offer from the definition tables and hands them to the player's bundle
 * manager. The choice depends on currentHangar, so it is made again when the highest hangar
 * changes and when a fetched remote configuration is applied. Looking up a bundle to grant goes
 * the other way: the active bundles are searched first, then the table.
 */
#include "store/bundles/BundleManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "production/Player.h"
#include "services/cloud/FirebaseManager.h"
#include "store/bundles/BundleDatabases.h"
#include "store/bundles/PlayerBundleManager.h"

#include <algorithm>

namespace {

std::vector<BundleDefinition> DefinitionsOf(HangarId hangar) {
    std::vector<BundleDefinition> definitions = BundleDefinitionDatabase::Instance().BundleDefinitions();
    // Each definition has its hangar parsed here, so a single mistyped one makes the call throw,
    // whichever hangar is asked for.
    std::erase_if(definitions, [hangar](const BundleDefinition& bundle) { return bundle.HangarId() != hangar; });
    return definitions;
}

// The region supplies the id, hangar and timer, the choice its items, and the pattern the
// currency. If region "r" offers "a" and "b" but only "a" has a pattern, the result is "a" alone:
// a choice without a pattern is left out.
std::vector<BundleDefinition> RegionalBundlesOf(HangarId hangar) {
    const auto region = RegionBundleDefinitionDatabase::Instance().FindForHangar(hangar);
    if (!region) {
        return {};
    }
    const std::vector<BundleDefinition> patterns = DefinitionsOf(HangarId::Invalid);
    std::vector<BundleDefinition> bundles;
    for (const BundleChoice& choice : region->bundleChoices) {
        const auto pattern = std::ranges::find(patterns, choice.bundleId, &BundleDefinition::bundleId);
        if (pattern != patterns.end()) {
            bundles.push_back({.bundleId = choice.bundleId,
                               .regionalBundleId = region->id,
                               .items = choice.items,
                               .currencyAmount = pattern->currencyAmount,
                               .hangarId = region->hangarId,
                               .timer = region->timer});
        }
    }
    return bundles;
}

} // namespace

PlayerBundleManager& BundleManager::PlayerBundleManager() {
    return GameSession::Current()->Player().BundleManager();
}

void BundleManager::Initialize() {
    // Must precede UpdateBundles. The initial value, Invalid, would select the patterns themselves
    // as single offers.
    currentHangar = GameSession::Current()->HighestHangar();
    GameSession::Current()->OnHangarUnlocked.Add(this, &BundleManager::HandleHangarUnlocked);
    ApplicationSession::Firebase().RemoteConfig().OnFetchApplied.Add(this, &BundleManager::UpdateBundles);
    UpdateBundles();
}

void BundleManager::Dispose() {
    ApplicationSession::Firebase().RemoteConfig().OnFetchApplied.RemoveAll(this);
}

std::optional<BundleInstance> BundleManager::GetActiveBundleById(std::string_view bundleId) const {
    const ::PlayerBundleManager& player = PlayerBundleManager();
    for (const auto* active : {&player.ActiveRegionalBundles(), &player.ActiveSingleOfferBundles()}) {
        for (const BundleInstance& instance : *active) {
            if (instance.bundle.bundleId == bundleId) {
                // Returned as a copy, which stays valid when UpdateBundles replaces the lists.
                return instance;
            }
        }
    }
    return std::nullopt;
}

BundleInstance BundleManager::GetBundleToGrant(std::string_view bundleId) const {
    if (const std::optional<BundleInstance> active = GetActiveBundleById(bundleId)) {
        return *active;
    }
    const std::vector<BundleDefinition> definitions = BundleDefinitionDatabase::Instance().BundleDefinitions();
    // The search spans all hangars, so a bundle is still found after the player has moved on to a
    // higher hangar.
    const auto definition = std::ranges::find(definitions, bundleId, &BundleDefinition::bundleId);
    if (definition == definitions.end()) {
        throw Engine::InvalidOperation(fmt::format("There is no bundle {}.", bundleId));
    }
    return ToInstance(*definition);
}

void BundleManager::HandleHangarUnlocked() {
    const HangarId highest = GameSession::Current()->HighestHangar();
    // The exchange stores the new hangar and yields the old one. An unlock that leaves the highest
    // hangar as it was changes nothing.
    if (std::exchange(currentHangar, highest) != highest) {
        UpdateBundles();
    }
}

void BundleManager::UpdateBundles() {
    // A definition with a mistyped hangar is a format error, which is reported as exceptions are. The bundles on offer
    // stay as they were, for the definitions may come from the remote configuration.
    Engine::Guard("BundleManager", [this] {
        // Both lists are built before either is stored, since parsing can throw. Storing the first
        // one earlier could leave new single offers next to old regional ones.
        std::vector<BundleDefinition> singleOffers = DefinitionsOf(currentHangar);
        std::vector<BundleDefinition> regional = RegionalBundlesOf(currentHangar);
        PlayerBundleManager().SetActiveSingleOfferBundles(singleOffers);
        PlayerBundleManager().SetActiveRegionalBundles(regional);
        // Raised once both lists are in place, so that listeners see a matching pair.
        OnActiveBundlesUpdated.Raise();
    });
}
