/*
 * Holds a pointer to a set owned elsewhere and forwards only reading calls to it, so each answer
 * reflects the set at that moment.
 */
#pragma once

#include <algorithm>
#include <set>

/// A view of a set that its owner may go on changing, and that must outlive the view.
template <class T>
class ReadOnlySet {
public:
    explicit ReadOnlySet(const std::set<T>& viewed) : set(&viewed) {}
    // A temporary would die with the statement and leave the pointer dangling, so passing one does
    // not compile.
    explicit ReadOnlySet(std::set<T>&&) = delete;

    auto begin() const { return set->begin(); }
    auto end() const { return set->end(); }
    std::size_t Count() const { return set->size(); }
    bool Contains(const T& item) const { return set->contains(item); }

    bool SetEquals(const std::set<T>& other) const { return *set == other; }
    // The walk in std::ranges::includes needs both sides sorted, which iterating a std::set
    // provides.
    bool IsSubsetOf(const std::set<T>& other) const { return std::ranges::includes(other, *set); }
    bool IsSupersetOf(const std::set<T>& other) const { return std::ranges::includes(*set, other); }
    // Comparing sizes first rules out equal sets.
    bool IsProperSubsetOf(const std::set<T>& other) const { return Count() < other.size() && IsSubsetOf(other); }
    bool IsProperSupersetOf(const std::set<T>& other) const { return Count() > other.size() && IsSupersetOf(other); }
    bool Overlaps(const std::set<T>& other) const { return std::ranges::find_first_of(*set, other) != end(); }

private:
    const std::set<T>* set;
};
