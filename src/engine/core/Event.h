#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

/// The part of an event that does not depend on its arguments: who listens, in which order.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&&) = default;

    /// Ends every subscription of this owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear() { entries.reset(); }
    bool HasListeners() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Entry {
        Tracked::Id owner;
        MethodKey method;
        std::shared_ptr<const void> handler;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>) {
            static_assert(sizeof method <= sizeof key);
            std::memcpy(key.data(), &method, sizeof method);
        }
        return key;
    }

    void Append(Entry entry);
    void RemoveLast(Tracked::Id owner, MethodKey method);

    /// Replaced, never changed, so that a raise can keep the list that it started with.
    std::shared_ptr<const std::vector<Entry>> entries;
};

} // namespace Detail

/// A list of handlers, run in subscription order over a snapshot. A raise may re-enter, or destroy the event.
/// Every subscription ends with its owner, and an owner that shares itself is kept alive for the call.
template <class... Args>
class Event : public Detail::Subscriptions {
public:
    /// Subscribes a method of the owner or any callable. Either may take the event's arguments, or none.
    template <std::derived_from<Tracked> Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        const MethodKey key = KeyOf(callable);
        Handler handler([owner, callable = std::move(callable)](Args... args) mutable {
            if constexpr (requires { owner->weak_from_this(); }) {
                const auto pinned = owner->weak_from_this().lock();
                Call(owner, callable, args...);
            } else {
                Call(owner, callable, args...);
            }
        });
        Append({owner->TrackedId(), key, std::make_shared<Handler>(std::move(handler))});
    }

    /// Ends the latest subscription of this method or function, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(owner->TrackedId(), KeyOf(method));
    }

    void Raise(Args... args) const {
        if (const auto snapshot = entries) {
            for (const Entry& entry : *snapshot) {
                if (entry.owner.IsAlive()) {
                    (*static_cast<const Handler*>(entry.handler.get()))(args...);
                }
            }
        }
    }

private:
    using Handler = std::function<void(Args...)>;

    template <class Owner, class Callable>
    static void Call([[maybe_unused]] Owner* owner, Callable& callable, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            if constexpr (std::is_invocable_v<Callable, Owner*, Args&...>) {
                (owner->*callable)(args...);
            } else {
                (owner->*callable)();
            }
        } else if constexpr (std::is_invocable_v<Callable&, Args&...>) {
            callable(args...);
        } else {
            callable();
        }
    }
};

/// Wraps a callback so that it does nothing once its owner is gone. For callbacks that are stored elsewhere.
template <class Callable>
auto WhileAlive(const Tracked* owner, Callable callable) {
    return [id = owner->TrackedId(), callable = std::move(callable)]<class... Args>(Args&&... args) mutable {
        if (id.IsAlive()) {
            callable(std::forward<Args>(args)...);
        }
    };
}

} // namespace Engine
