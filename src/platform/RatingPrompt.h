#pragma once

#include "engine/core/DateTime.h"

/// Remembers how the player answered when asked to rate the game, and says when asking again is fair.
class IRatingPrompt {
public:
    virtual ~IRatingPrompt() = default;

    virtual void Initialize(std::string newStoreLink, Engine::TimeSpan newPostponeCooldown) = 0;
    virtual bool MayAsk() const = 0;
    /// Opens the store's page. The player is never asked again.
    virtual void Rate() = 0;
    virtual void Postpone() = 0;
};

/// Keeps its records in the stored preferences.
class LocalRatingPrompt final : public IRatingPrompt {
public:
    void Initialize(std::string newStoreLink, Engine::TimeSpan newPostponeCooldown) override;
    bool MayAsk() const override;
    void Rate() override;
    void Postpone() override;

private:
    std::string storeLink;
    Engine::TimeSpan postponeCooldown;
};
