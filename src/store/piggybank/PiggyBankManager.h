#pragma once

#include "engine/core/Event.h"
#include "production/wallets/SourcePosition.h"

class HardCurrencyManager;
struct PiggyBankModel;

/// Sets aside a share of the hard currency that passes through the player's hands, to be bought in the store. It hears
/// of spending by itself; features that pay hard currency tell it.
class PiggyBankManager final : public Engine::Tracked {
public:
    /// Both carry the increase.
    Engine::Event<int, SourcePosition> OnRewardIncrease;
    Engine::Event<int, SourcePosition> OnRewardIncreaseSilent;
    Engine::Event<> OnRewardCollected;

    PiggyBankManager(PiggyBankModel& savedModel, HardCurrencyManager& hardCurrencyWallet);

    int CurrentReward() const;
    int TotalEarned() const;

    /// Adds the piggy bank's share of an amount, rounded up.
    void Earn(int amount, SourcePosition position = {}) { Fill(amount, position, OnRewardIncrease); }
    void EarnSilent(int amount, SourcePosition position = {}) { Fill(amount, position, OnRewardIncreaseSilent); }
    /// Returns the content, which the caller pays out, and starts over.
    int Open();

    /// Calls the method whenever the content changes, for as long as its owner lives.
    template <class Owner>
    void WatchContent(Owner* owner, void (Owner::*method)()) {
        OnRewardIncrease.Add(owner, method);
        OnRewardIncreaseSilent.Add(owner, method);
        OnRewardCollected.Add(owner, method);
    }

private:
    void Fill(int amount, SourcePosition position, const Engine::Event<int, SourcePosition>& announcement);

    PiggyBankModel& model;
};
