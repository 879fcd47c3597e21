#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// The outside services that the game talks to. Each has a small interface in this folder, and game code asks for it by
/// that interface, never knowing whether a real service or a local stand-in answers.
namespace Platform {

namespace Detail {
void Store(std::type_index type, std::shared_ptr<void> service);
void* Find(const std::type_info& type);
} // namespace Detail

/// Provides a new stand-in for every interface.
void UseLocalServices();
/// Forgets all services and conditions.
void Reset();

/// Makes the service that answers for an interface from now on.
template <class Interface, std::derived_from<Interface> Service, class... Args>
Service& Provide(Args&&... args) {
    auto service = std::make_shared<Service>(std::forward<Args>(args)...);
    Detail::Store(typeid(Interface), std::shared_ptr<Interface>(service));
    return *service;
}

/// Throws InvalidOperation when nothing was provided.
template <class Interface>
Interface& Get() {
    return *static_cast<Interface*>(Detail::Find(typeid(Interface)));
}

/// How a stand-in is told to behave, by a test or a script's "service network off". Every condition starts as "on".
void SetCondition(std::string name, std::string state);
std::string Condition(std::string_view name);
inline bool IsWorking(std::string_view name) {
    return Condition(name) == "on";
}

} // namespace Platform
