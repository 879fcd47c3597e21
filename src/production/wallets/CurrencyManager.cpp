/*
 * One template serves whole-number and big-number wallets, with small overloads covering the
 * arithmetic that differs. Deposits and withdrawals run all their checks before they touch the
 * saved record, so a refusal leaves it as it was. Listeners are told only after the record holds
 * the new amounts.
 */
#include "production/wallets/CurrencyManager.h"

#include "engine/core/Log.h"
#include "foundation/Mathn.h"

namespace {

int Sum(int left, int right) {
    // Adding as double avoids int overflow: 2,000,000,000 twice makes 4,000,000,000, beyond a
    // 32-bit int, before ToInt converts it.
    return Engine::ToInt(static_cast<double>(left) + right);
}

Number Sum(const Number& left, const Number& right) {
    return left + right;
}

int Remainder(int held, int price) {
    return Engine::ToInt(static_cast<double>(held) - price);
}

/// An amount without end or no amount at all, which a wallet refuses: it would spoil every amount that it met.
bool IsNoAmount(int) {
    return false;
}

bool IsNoAmount(const Number& amount) {
    return !std::isfinite(amount.DecimalValue());
}

/// A price may exceed the holding by less than the precision at which the two are compared.
Number Remainder(const Number& held, const Number& price) {
    // At three digits a holding of 1,234 covers a price of 1,235; the difference of -1 becomes
    // zero, not a debt.
    return Mathn::Max(Number::Zero, held - price);
}

} // namespace

template <class T>
bool BaseCurrencyManager<T>::CanSpend(T value) const {
    if constexpr (std::same_as<T, Number>) {
        return Mathn::Truncate(model.current) >= Mathn::Truncate(value);
    } else {
        return model.current >= value;
    }
}

template <class T>
void BaseCurrencyManager<T>::Deposit(T value, CurrencyEarnSource source, SourcePosition position, bool silent) {
    if constexpr (std::same_as<T, int>) {
        // An int deposit of zero raises no events, whereas a Number of zero goes on and raises
        // them.
        if (value == 0) {
            return;
        }
    }
    const T current = Sum(model.current, value);
    const T totalEarned = Sum(model.totalEarned, value);
    // The sums are tested too, because two finite amounts can add up to an infinite one.
    if (IsNoAmount(value) || IsNoAmount(current) || IsNoAmount(totalEarned)) {
        Engine::Log::Error("{} refused to earn {} from {}", ToString(), value, Engine::EnumName(source));
        return;
    }
    model.current = current;
    model.totalEarned = totalEarned;
    OnChange.Raise(model.current);
    (silent ? OnEarnSilent : OnEarn).Raise(value, source, position);
}

template <class T>
bool BaseCurrencyManager<T>::Withdraw(T value, SourcePosition position, bool silent) {
    if (IsNoAmount(value)) {
        Engine::Log::Error("{} refused to spend {}", ToString(), value);
        return false;
    }
    if constexpr (std::same_as<T, Number>) {
        // A free purchase succeeds without any event. This precedes the sign test, so a tiny
        // negative rounding error counts as free.
        if (Mathn::IsApproximatelyZero(value)) {
            return true;
        }
        if (Mathn::IsNegative(value)) {
            return false;
        }
    } else if (value == 0) {
        return true;
    }
    if (!CanSpend(value)) {
        return false;
    }
    model.current = Remainder(model.current, value);
    OnChange.Raise(model.current);
    (silent ? OnSpendSilent : OnSpend).Raise(value, position);
    return true;
}

template <class T>
std::string BaseCurrencyManager<T>::ToString() const {
    // typeid on the object gives the derived wallet's name, which tells the wallets apart in the
    // log.
    const std::string name(Engine::TypeName(typeid(*this)));
    if constexpr (std::same_as<T, Number>) {
        return fmt::format("{0} Current={1}", name, model.current.ToNiceString());
    } else {
        return fmt::format("{0} Current={1}", name, model.current);
    }
}

// The bodies above are visible only in this source, so a wallet of another type needs its own line
// here.
template class BaseCurrencyManager<int>;
template class BaseCurrencyManager<Number>;
