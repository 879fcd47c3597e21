#pragma once

#include "engine/core/Fields.h"
#include "foundation/Number.h"

/// The saved amounts of one wallet. A record that adds fields of its own describes these two first.
template <class T>
struct BaseCurrencyModel {
    void Describe(Engine::Fields& fields) {
        fields("totalEarned", totalEarned);
        fields("current", current);
    }

    T totalEarned{};
    T current{};
};

using SoftCurrencyModel = BaseCurrencyModel<Number>;
using HardCurrencyModel = BaseCurrencyModel<int>;
using AdCurrencyModel = BaseCurrencyModel<int>;
using SkillCurrencyModel = BaseCurrencyModel<int>;
