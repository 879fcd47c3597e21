#pragma once

#include <algorithm>
#include <functional>

/// Sorts a short list by a key and keeps ties in their order. It stands in for std::ranges::stable_sort, which
/// libstdc++ 12 builds on a function that clang 19 rejects as deprecated.
template <std::ranges::random_access_range Items, class Key>
void StableSort(Items& items, Key key) {
    for (auto next = items.begin(); next != items.end(); ++next) {
        std::rotate(std::ranges::upper_bound(items.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
    }
}
