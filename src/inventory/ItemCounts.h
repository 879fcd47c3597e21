#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

struct ItemCount {
    bool operator==(const ItemCount&) const = default;

    std::string id;
    int count = 0;
};

/// How many there are of each id, in the order in which the ids first appeared.
using ItemCounts = std::vector<ItemCount>;
/// What an opened box gave, by inventory instance id.
using RewardMap = ItemCounts;

inline ItemCounts CountIds(std::span<const std::string> ids) {
    ItemCounts counts;
    for (const std::string& id : ids) {
        if (const auto known = std::ranges::find(counts, id, &ItemCount::id); known != counts.end()) {
            ++known->count;
        } else {
            counts.push_back({id, 1});
        }
    }
    return counts;
}
