#pragma once

#include "engine/core/Event.h"
#include "gamedata/ids/CurrencyEarnSource.h"
#include "production/wallets/CurrencyModels.h"
#include "production/wallets/SourcePosition.h"

/// A wallet of `int` or `Number`. It writes through to its saved record, then raises the change event with the new
/// amount, then the earn or spend event with the difference. The silent operations differ only in that last event,
/// which is how feedback effects come to ignore them.
template <class T>
class BaseCurrencyManager : public Engine::Tracked {
public:
    Engine::Event<T> OnChange;
    Engine::Event<T, CurrencyEarnSource, SourcePosition> OnEarn;
    Engine::Event<T, CurrencyEarnSource, SourcePosition> OnEarnSilent;
    Engine::Event<T, SourcePosition> OnSpend;
    Engine::Event<T, SourcePosition> OnSpendSilent;

    explicit BaseCurrencyManager(BaseCurrencyModel<T>& savedModel) : model(savedModel) {}

    T Current() const { return model.current; }
    T TotalEarned() const { return model.totalEarned; }
    /// The setters raise no event.
    void SetCurrent(T value) { model.current = value; }
    void SetTotalEarned(T value) { model.totalEarned = value; }

    void Earn(T value, CurrencyEarnSource source, SourcePosition position = {}) {
        Deposit(value, source, position, false);
    }
    void EarnSilent(T value, CurrencyEarnSource source, SourcePosition position = {}) {
        Deposit(value, source, position, true);
    }

    /// Big numbers are compared at the three digits that the player sees.
    bool CanSpend(T value) const;
    /// A refused spend changes and raises nothing.
    bool Spend(T value, SourcePosition position = {}) { return Withdraw(value, position, false); }
    bool SpendSilent(T value, SourcePosition position = {}) { return Withdraw(value, position, true); }

    std::string ToString() const;

protected:
    virtual void Deposit(T value, CurrencyEarnSource source, SourcePosition position, bool silent);

private:
    bool Withdraw(T value, SourcePosition position, bool silent);

    BaseCurrencyModel<T>& model;
};

extern template class BaseCurrencyManager<int>;
extern template class BaseCurrencyManager<Number>;

using IntCurrencyManager = BaseCurrencyManager<int>;
using NumberCurrencyManager = BaseCurrencyManager<Number>;
