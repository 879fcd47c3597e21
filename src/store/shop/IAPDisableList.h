#pragma once

#include "engine/core/Fields.h"

#include <algorithm>

/// The ids of the products and items that the remote configuration takes out of the shop.
struct IAPDisableList {
    bool Contains(std::string_view id) const { return std::ranges::count(entries, id) > 0; }
    void Describe(Engine::Fields& fields) { fields("entries", entries); }

    std::vector<std::string> entries;
};
