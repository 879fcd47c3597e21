#pragma once

#include <functional>
#include <stdexcept>

/// Treats two values as equal when one property of theirs is. It serves an unordered container as both its hash and
/// its equality.
template <class T, class TValue>
class EqualityComparer {
public:
    using Selector = std::function<TValue(const T&)>;

    /// Throws std::invalid_argument for an empty selector.
    explicit EqualityComparer(Selector newSelector) : selector(std::move(newSelector)) {
        if (!selector) {
            throw std::invalid_argument("selector");
        }
    }

    bool operator()(const T& left, const T& right) const { return selector(left) == selector(right); }
    std::size_t operator()(const T& value) const { return std::hash<TValue>{}(selector(value)); }

private:
    Selector selector;
};
