#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "foundation/Mathp.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

/// Picks and searches over any range. An element comes back by reference, or by value when the range is a temporary.
/// Selectors and predicates may be pointers to members.
namespace EnumerableExtensions {

template <class Items>
using Value = std::ranges::range_value_t<Items>;

template <class Items>
using Element =
    std::conditional_t<std::ranges::borrowed_range<Items>, std::ranges::range_reference_t<Items>, Value<Items>>;

namespace Detail {

template <class Items>
auto NonEmpty(Items& items) {
    if (std::ranges::empty(items)) {
        throw Engine::InvalidOperation("The source sequence is empty.");
    }
    return std::ranges::begin(items);
}

/// The first element whose key no other beats; each key is computed once.
template <class Items, class Selector, class Beats>
auto FindBest(Items& items, Selector& selector, Beats beats) {
    auto best = NonEmpty(items);
    auto bestKey = std::invoke(selector, *best);
    for (auto item = std::ranges::next(best); item != std::ranges::end(items); ++item) {
        if (auto key = std::invoke(selector, *item); beats(key, bestKey)) {
            best = item;
            bestKey = std::move(key);
        }
    }
    return best;
}

template <class Items, class Selector, class Beats>
int FindBestIndex(Items& items, Selector& selector, Beats beats) {
    if (std::ranges::empty(items)) {
        return -1;
    }
    return static_cast<int>(std::ranges::distance(std::ranges::begin(items), FindBest(items, selector, beats)));
}

/// A single element is taken without a draw, so that it does not disturb a seeded run.
inline int RandomIndex(std::ptrdiff_t count) {
    if (count == 0) {
        throw std::out_of_range("List needs at least one entry to call Random()");
    }
    return count == 1 ? 0 : Engine::Random::Range(0, static_cast<int>(count));
}

} // namespace Detail

template <std::ranges::forward_range Items>
Element<Items> Random(Items&& items) {
    return *std::ranges::next(std::ranges::begin(items), Detail::RandomIndex(std::ranges::distance(items)));
}

template <std::ranges::forward_range Items, class Predicate>
Element<Items> Random(Items&& items, Predicate predicate) {
    auto matches = std::views::filter(items, std::ref(predicate));
    return Random(matches);
}

template <std::ranges::forward_range Items>
Value<Items> RandomOrDefault(Items&& items) {
    return std::ranges::empty(items) ? Value<Items>() : Random(items);
}

/// For lists of handles: the first element stands in for a pick that is null.
template <std::ranges::forward_range Items>
Value<Items> RandomOrFirst(Items&& items) {
    Value<Items> pick = Random(items);
    return pick ? pick : *std::ranges::begin(items);
}

/// The first element of each distinct property value, in order.
template <std::ranges::input_range Items, class Property = std::identity>
std::vector<Value<Items>> DistinctBy(Items&& items, Property property = {}) {
    std::vector<Value<Items>> distinct;
    for (auto&& item : items) {
        if (std::ranges::find(distinct, std::invoke(property, item), property) == distinct.end()) {
            distinct.push_back(item);
        }
    }
    return distinct;
}

/// Up to so many different elements, in the order drawn.
template <std::ranges::input_range Items>
std::vector<Value<Items>> TakeRandomUnique(Items&& items, int maxUniqueElements) {
    auto remaining = DistinctBy(items);
    std::vector<Value<Items>> drawn;
    while (!remaining.empty() && std::ssize(drawn) < maxUniqueElements) {
        const auto pick = remaining.begin() + Detail::RandomIndex(std::ssize(remaining));
        drawn.push_back(std::move(*pick));
        remaining.erase(pick);
    }
    return drawn;
}

/// The first of equal extremes wins.
template <std::ranges::forward_range Items, class Selector>
Element<Items> MaxBy(Items&& items, Selector selector) {
    return *Detail::FindBest(items, selector, std::greater());
}

template <std::ranges::forward_range Items, class Selector>
Element<Items> MinBy(Items&& items, Selector selector) {
    return *Detail::FindBest(items, selector, std::less());
}

template <std::ranges::forward_range Items, class Selector>
Value<Items> MinByOrDefault(Items&& items, Selector selector) {
    return std::ranges::empty(items) ? Value<Items>() : MinBy(items, selector);
}

template <std::ranges::forward_range Items>
Value<Items> MinOrDefault(Items&& items) {
    return MinByOrDefault(items, std::identity());
}

template <std::ranges::forward_range Items>
Value<Items> MaxOrDefault(Items&& items) {
    return std::ranges::empty(items) ? Value<Items>() : MaxBy(items, std::identity());
}

/// The searches for an index give -1 when nothing matches.
template <std::ranges::forward_range Items, class Predicate>
int FindIndex(Items&& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

template <std::ranges::bidirectional_range Items, class Predicate>
int FindLastIndex(Items&& items, Predicate predicate) {
    const int fromEnd = FindIndex(std::views::reverse(items), predicate);
    return fromEnd < 0 ? -1 : static_cast<int>(std::ranges::distance(items)) - 1 - fromEnd;
}

template <std::ranges::forward_range Items, class Selector>
int MaxIndexBy(Items&& items, Selector selector) {
    return Detail::FindBestIndex(items, selector, std::greater());
}

template <std::ranges::forward_range Items, class Selector>
int MinIndexBy(Items&& items, Selector selector) {
    return Detail::FindBestIndex(items, selector, std::less());
}

template <std::ranges::forward_range Items, class T>
int IndexOf(Items&& items, const T& wanted) {
    return FindIndex(items, [&wanted](const auto& item) { return item == wanted; });
}

template <std::ranges::forward_range Items, class T>
bool Contains(Items&& items, const T& wanted) {
    return IndexOf(items, wanted) >= 0;
}

template <std::ranges::forward_range Items, std::ranges::input_range Wanted>
bool ContainsAll(Items&& items, Wanted&& wanted) {
    return std::ranges::all_of(wanted, [&items](const auto& item) { return Contains(items, item); });
}

template <std::ranges::forward_range Items>
Element<Items> ElementAtOrLast(Items&& items, int index) {
    if (index < 0) {
        throw std::out_of_range("The index must not be negative.");
    }
    const auto first = Detail::NonEmpty(items);
    return *std::ranges::next(first, std::min<std::ptrdiff_t>(index, std::ranges::distance(items) - 1));
}

/// Combines the selected multipliers by the game's rule; 1 for an empty range.
template <std::ranges::input_range Items, class Selector>
float SumMultipliers(Items&& items, Selector selector) {
    float total = 1;
    for (auto&& item : items) {
        total = Mathp::SumMultipliers(total, std::invoke(selector, item));
    }
    return total;
}

inline float Multiply(std::span<const float> factors) {
    return std::accumulate(factors.begin(), factors.end(), 1.0f, std::multiplies());
}

} // namespace EnumerableExtensions

/// Operations that change a list.
namespace ListExtensions {

template <class T>
T Pop(std::vector<T>& list) {
    T last = std::move(list.at(list.size() - 1));
    list.pop_back();
    return last;
}

/// Draws from the engine's generator, where std::shuffle would differ between standard libraries.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int>(std::ranges::ssize(list)); count > 1; --count) {
        std::ranges::iter_swap(first + Engine::Random::Range(0, count), first + (count - 1));
    }
}

/// Each newcomer replaces the first original element with the same key, or else is appended.
template <class T, std::ranges::input_range Newcomers, class Key>
void Replace(std::vector<T>& list, Newcomers&& newcomers, Key key) {
    const auto originalCount = std::ssize(list);
    for (const T& newcomer : newcomers) {
        const auto originalEnd = list.begin() + originalCount;
        const auto match = std::ranges::find(list.begin(), originalEnd, std::invoke(key, newcomer), key);
        if (match == originalEnd) {
            list.push_back(newcomer);
        } else {
            *match = newcomer;
        }
    }
}

} // namespace ListExtensions

namespace DictionaryExtensions {

/// "{a = 1}, {b = 2}", for logs.
template <std::ranges::input_range Pairs>
std::string ToFormattedString(const Pairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        text += fmt::format("{}{{{} = {}}}", text.empty() ? "" : ", ", key, value);
    }
    return text;
}

} // namespace DictionaryExtensions

namespace RandomUtils {

/// Picks a node with a chance in proportion to its weight. The selector is asked twice for each node.
template <std::ranges::forward_range Nodes, class Selector>
EnumerableExtensions::Element<Nodes> WeightedRandom(Nodes&& nodes, Selector selector) {
    auto node = EnumerableExtensions::Detail::NonEmpty(nodes);
    const auto weightOf = [&selector](auto&& item) { return static_cast<float>(std::invoke(selector, item)); };
    float total = 0;
    for (auto&& item : nodes) {
        total += weightOf(item);
    }
    float rest = total * Engine::Random::Value();
    for (; std::ranges::next(node) != std::ranges::end(nodes); ++node) {
        const float weight = weightOf(*node);
        if (rest < weight) {
            break;
        }
        rest -= weight;
    }
    return *node;
}

} // namespace RandomUtils
