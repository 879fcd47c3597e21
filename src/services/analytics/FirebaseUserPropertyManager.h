#pragma once

#include "engine/core/Ref.h"

class FirebaseManager;

/// Sorts the player into tiers for the cloud's analytics, and keeps each up to date.
class FirebaseUserPropertyManager final : public Engine::Tracked {
public:
    explicit FirebaseUserPropertyManager(FirebaseManager& owner) : firebase(owner) {}

    /// For every new game session.
    void Initialize();

private:
    void Start();
    void AddListeners();
    void UpdatePlayerProfileType() const;
    void UpdateAdProfileType() const;
    void UpdateShopProfileType() const;
    void UpdateBuyerProfileType() const;

    FirebaseManager& firebase;
};
