/*
 * Connects an amount and its currency type to the matching wallet of the current player. Checks,
 * spending and earning all pass through one dispatcher, which picks the wallet and the amount's
 * form, while names, icons and texts are chosen by type alone. A Currency holds no balance, so
 * spending or earning leaves the object itself unchanged.
 */
#include "production/wallets/Currency.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "production/Player.h"
#include "rewards/idle/IdleRewardManager.h"

namespace {

/// Calls the operation with the currency's wallet and the amount in that wallet's type. False without a wallet.
template <class Operation>
bool WithWallet(const Currency& currency, Operation operation) {
    Player& player = GameSession::Current()->Player();
    switch (currency.Type()) {
    // Coins keep their full Number, while the other wallets take an int. The operation must
    // therefore accept both, which is why the callers pass lambdas with auto parameters.
    case CurrencyType::Soft: return operation(player.SoftCurrencyWallet(), currency.Value());
    case CurrencyType::Hard: return operation(player.HardCurrencyWallet(), currency.IntValue());
    case CurrencyType::Ad: return operation(player.AdCurrencyWallet(), currency.IntValue());
    case CurrencyType::Skill: return operation(player.SkillCurrencyWallet(), currency.IntValue());
    }
    return false;
}

/// Empty for a type that is none of the four.
std::string_view NameTerm(CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft: return "Main/soft_currency";
    case CurrencyType::Hard: return "Main/shop_screen_star_credits_category_title";
    case CurrencyType::Ad: return "Main/ad_currency";
    case CurrencyType::Skill: return "Main/skill_currency";
    }
    return {};
}

bool IsKnown(CurrencyType type) {
    // Name, icon and text depend on this, so a new type needs a term in NameTerm as well as a
    // wallet above.
    return !NameTerm(type).empty();
}

} // namespace

void SerializableCurrency::Describe(Engine::Fields& fields) {
    fields("currencyType", currencyType);
    fields("value", value);
}

int Currency::IntValue() const {
    return static_cast<int>(value);
}

const CurrencyUIInfo& Currency::UIInfo() const {
    return CurrencyDatabase::Instance().GetByType(type);
}

std::string Currency::LocalizedName() const {
    return IsKnown(type) ? std::string(Engine::Localization::Translate(NameTerm(type))) : std::string();
}

const Engine::Sprite* Currency::Icon() const {
    if (type == CurrencyType::Hard) {
        return HardCurrencySpriteDatabase::Instance().GetByAmount(IntValue());
    }
    // The check comes first so that an unknown type never reaches the database lookup.
    return IsKnown(type) ? UIInfo().icon : nullptr;
}

std::string Currency::ToFormattedString() const {
    if (type == CurrencyType::Soft) {
        return value.ToNiceString();
    }
    return IsKnown(type) ? NumberFormatter::ToSpacedThousandString(IntValue()) : std::string();
}

std::string Currency::ToString() const {
    return Engine::Format("Type:{0} Value: {1}", type, ToFormattedString());
}

bool Currency::CanSpend() const {
    return WithWallet(*this, [](const auto& wallet, auto amount) { return wallet.CanSpend(amount); });
}

bool Currency::Spend(SourcePosition position) const {
    // False can mean a refusal by the wallet or a type that has no wallet.
    return WithWallet(*this, [&](auto& wallet, auto amount) { return wallet.Spend(amount, position); });
}

void Currency::Earn(CurrencyEarnSource source, SourcePosition position) const {
    WithWallet(*this, [&](auto& wallet, auto amount) {
        wallet.Earn(amount, source, position);
        // WithWallet needs a bool from the operation. The value is dropped and doesn't tell
        // whether the wallet accepted the amount.
        return true;
    });
}

void Currency::EarnSilent(CurrencyEarnSource source, SourcePosition position) const {
    WithWallet(*this, [&](auto& wallet, auto amount) {
        wallet.EarnSilent(amount, source, position);
        return true;
    });
}

Currency Currency::AsAbsolute() const {
    if (type != CurrencyType::Soft) {
        return *this;
    }
    // With an idle gain of 5 coins per second, a value of 60 becomes 300 coins. The result is
    // again of the soft type, so converting it twice would multiply by the rate twice.
    return {value * IdleRewardManager::CalculateIdleGainPerSecondNoBoost(), type};
}
