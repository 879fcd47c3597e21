#pragma once

#include "engine/core/Event.h"
#include "store/bundles/PlayerBundleModel.h"

class PlayerBundleManager;

/// Decides which bundles are on offer: those of the highest hangar that the player has reached.
class BundleManager final : public Engine::Tracked {
public:
    Engine::Event<> OnActiveBundlesUpdated;

    /// That of the running session's player.
    static ::PlayerBundleManager& PlayerBundleManager();

    void Initialize();
    void Dispose();

    /// Regional bundles come first.
    std::optional<BundleInstance> GetActiveBundleById(std::string_view bundleId) const;
    /// The active bundle, or for a purchase that was delivered late, its definition. Throws InvalidOperation when there
    /// is neither.
    BundleInstance GetBundleToGrant(std::string_view bundleId) const;

private:
    void HandleHangarUnlocked();
    void UpdateBundles();

    HangarId currentHangar = HangarId::Invalid;
};
