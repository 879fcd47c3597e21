#pragma once

#include "engine/core/Log.h"
#include "foundation/HangarId.h"

#include <map>
#include <mutex>
#include <vector>

/// A floor has a row for every level, or none at all when the tables leave its hangar out.
template <class T>
using LevelBalanceEntry = std::vector<T>;

/// A hangar's rows, by floor.
template <class T>
using FloorBalanceEntry = std::vector<LevelBalanceEntry<T>>;

/// The rows of one kind of work area, by hangar, floor and level. Kinds without floors use floor 0.
template <class T>
class HangarBalanceCache {
public:
    /// A second set of rows for one hangar is logged and dropped. Hangars may be added side by side; only once all are
    /// in may rows be looked up.
    void Add(HangarId hangar, FloorBalanceEntry<T> floors) {
        const std::scoped_lock lock(addLock);
        if (!cache.try_emplace(hangar, std::move(floors)).second) {
            Engine::Log::Error("duplicate balance! {}", hangar);
        }
    }

    bool Contains(HangarId hangar) const { return cache.contains(hangar); }

    /// Null where there is no row. Levels and floors come from saves, so those that cannot exist throw.
    const T* Find(HangarId hangar, int floor, int level) const {
        const auto found = cache.find(hangar);
        if (found == cache.end()) {
            return nullptr;
        }
        if (floor < 0 || floor >= std::ssize(found->second) || level < 0) {
            throw std::out_of_range(fmt::format("{} has no level {} on floor {}.", hangar, level, floor));
        }
        const LevelBalanceEntry<T>& levels = found->second[static_cast<std::size_t>(floor)];
        return level < std::ssize(levels) ? &levels[static_cast<std::size_t>(level)] : nullptr;
    }

    const LevelBalanceEntry<T>& GetFirstHangarAndFirstFloorValues() const {
        return cache.at(HangarId::FirstHangar).at(0);
    }

private:
    std::map<HangarId, FloorBalanceEntry<T>> cache;
    std::mutex addLock;
};
