/*
 * Keeps an event's listeners in a shared list that each change copies and swaps for the new one,
 * so a handler may subscribe or unsubscribe while a raise still walks the old list.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine::Detail {

void Subscriptions::Append(Entry entry) {
    auto changed = std::make_shared<std::vector<Entry>>();
    if (entries) {
        changed->reserve(entries->size() + 1);
        // Entries of dead owners are dropped here, so they do not pile up as new listeners come.
        std::ranges::copy_if(*entries, std::back_inserter(*changed),
                             [](const Entry& other) { return other.owner.IsAlive(); });
    }
    changed->push_back(std::move(entry));
    entries = std::move(changed);
}

void Subscriptions::RemoveLast(Tracked::Id owner, MethodKey method) {
    if (!entries) {
        return;
    }
    const auto found = std::find_if(entries->rbegin(), entries->rend(),
                                    [&](const Entry& entry) { return entry.owner == owner && entry.method == method; });
    if (found != entries->rend()) {
        auto changed = std::make_shared<std::vector<Entry>>(*entries);
        // With four entries and the match at index 2, rend - found is 3, hence the - 1.
        changed->erase(changed->begin() + (entries->rend() - found - 1));
        entries = std::move(changed);
    }
}

void Subscriptions::RemoveAll(const Tracked* owner) {
    if (entries) {
        auto changed = std::make_shared<std::vector<Entry>>(*entries);
        std::erase_if(*changed, [id = owner->TrackedId()](const Entry& entry) { return entry.owner == id; });
        entries = std::move(changed);
    }
}

bool Subscriptions::HasListeners() const {
    // A list that is not empty may hold dead owners only.
    return entries && std::ranges::any_of(*entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
}

} // namespace Engine::Detail
