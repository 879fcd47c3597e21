#pragma once

#include "foundation/Number.h"
#include "gamedata/ids/CurrencyEarnSource.h"
#include "gamedata/ids/CurrencyType.h"
#include "production/wallets/SourcePosition.h"

#include <string>

namespace Engine {
class Sprite;
}
struct CurrencyUIInfo;

/// A price as data files and remote values state it.
struct SerializableCurrency {
    CurrencyType Type() const { return currencyType; }
    int Value() const { return value; }
    void Describe(Engine::Fields& fields);

    CurrencyType currencyType = CurrencyType::Soft;
    int value = 0;
};

/// A price or a reward: an amount with its currency, which can be earned into or spent from the player's wallet of
/// that currency. A type that has no wallet cannot be spent, earns nothing and has no name, icon or text.
class Currency {
public:
    Currency() = default;
    Currency(const Number& amount, CurrencyType currencyType) : value(amount), type(currencyType) {}
    Currency(int amount, CurrencyType currencyType) : Currency(Number(amount), currencyType) {}
    explicit Currency(const SerializableCurrency& price) : Currency(price.value, price.currencyType) {}

    const Number& Value() const { return value; }
    int IntValue() const;
    CurrencyType Type() const { return type; }

    const CurrencyUIInfo& UIInfo() const;
    std::string LocalizedName() const;
    /// Hard currency shows a bigger pile for a bigger amount.
    const Engine::Sprite* Icon() const;
    std::string ToFormattedString() const;
    std::string ToString() const;

    bool CanSpend() const;
    bool Spend(SourcePosition position = {}) const;
    void Earn(CurrencyEarnSource source, SourcePosition position = {}) const;
    void EarnSilent(CurrencyEarnSource source, SourcePosition position = {}) const;

    /// Reads an amount of coins as seconds of all hangars' idle income, and gives the coins that those are worth.
    Currency AsAbsolute() const;

    bool operator==(const Currency&) const = default;

private:
    Number value;
    CurrencyType type = CurrencyType::Soft;
};
