#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The active components of one kind, in the order of their activation. They may come and go during a walk.
template <class T>
class LiveList {
public:
    void Add(T& item) {
        if (walks == 0 && hasGaps) {
            CloseGaps();
        }
        items.emplace_back(item);
    }

    void Remove(const T& item) {
        if (const auto found = std::ranges::find(items, &item, &Ref<T>::Get); found != items.end()) {
            *found = nullptr;
            hasGaps = true;
        }
    }

    /// Those that are added meanwhile wait for the next walk.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        const Walk walk(walks);
        for (std::size_t index = 0, count = items.size(); index < count; ++index) {
            if (T* item = items[index].Get()) {
                visit(*item);
            }
        }
    }

private:
    struct Walk {
        explicit Walk(int& newCount) : count(++newCount) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps() {
        std::erase_if(items, [](const Ref<T>& item) { return !item; });
        hasGaps = false;
    }

    std::vector<Ref<T>> items;
    int walks = 0;
    bool hasGaps = false;
};

template <class T>
LiveList<T>& Live() {
    static LiveList<T> list;
    return list;
}

} // namespace Engine
