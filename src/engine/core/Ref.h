#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// The base of everything that can be held by a Ref, own a subscription or own a task. Main thread only.
/// A copy is a new identity: what referred to the original does not follow it.
class Tracked {
public:
    /// Names one Tracked for as long as it lives, and nothing ever after.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Id TrackedId() const { return trackedId; }
    static std::size_t LiveCount();

private:
    inline static const std::uint32_t* generations = nullptr;
    Id trackedId;
};

/// An owner that lives as long as the process, for the subscriptions and tasks of static code.
Tracked& Process();

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// A handle that reads as null once its target is gone, and throws InvalidOperation if it is used then.
/// T is a Tracked, or an interface that a Tracked implements; it may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* newTarget) : target(newTarget), id(newTarget ? IdOf(*newTarget) : Tracked::Id{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& newTarget) : Ref(&newTarget) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), id(other.id) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!id.IsAlive()) {
            Detail::ThrowEmptyRef(typeid(Ref));
        }
        return *target;
    }

    /// The target as another type, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    template <class U>
    static Tracked::Id IdOf(const U& object) {
        if constexpr (std::derived_from<U, Tracked>) {
            return object.TrackedId();
        } else {
            return dynamic_cast<const Tracked&>(object).TrackedId();
        }
    }

    T* target = nullptr;
    Tracked::Id id;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
