#pragma once

#include "engine/core/Fields.h"
#include "production/wallets/Currency.h"

/// A trade of one currency for another.
struct CurrencyExchange {
    Currency Price() const { return {priceAmount, priceType}; }
    /// An amount of coins is in seconds of income: see Currency::AsAbsolute().
    Currency Reward() const { return {payoutAmount, payoutType}; }
    void Describe(Engine::Fields& fields);

    std::string id;
    CurrencyType priceType = CurrencyType::Hard;
    int priceAmount = 0;
    CurrencyType payoutType = CurrencyType::Soft;
    int payoutAmount = 0;
};

struct CurrencyExchangeSettings {
    /// The remote ones, or else those that ship with the game.
    static CurrencyExchangeSettings InForce();
    void Describe(Engine::Fields& fields) { fields("currencyExchanges", currencyExchanges); }

    std::vector<CurrencyExchange> currencyExchanges;
};
