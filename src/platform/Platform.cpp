#include "platform/Platform.h"

#include "engine/core/Errors.h"

#include <map>

namespace Platform {

namespace {
// Provide() converts to the interface's pointer before the type is erased, so the address found
// here can be cast straight back to that interface.
std::map<std::type_index, std::shared_ptr<void>> services;
std::map<std::string, std::string, std::less<>> conditions;
} // namespace

void Detail::Store(std::type_index type, std::shared_ptr<void> service) {
    services.insert_or_assign(type, std::move(service));
}

void* Detail::Find(const std::type_info& type) {
    const auto found = services.find(type);
    if (found == services.end()) {
        throw Engine::InvalidOperation("No service was provided for " + Engine::TypeName(type) + ".");
    }
    return found->second.get();
}

void Reset() {
    services.clear();
    conditions.clear();
}

void SetCondition(std::string name, std::string state) {
    conditions.insert_or_assign(std::move(name), std::move(state));
}

std::string Condition(std::string_view name) {
    const auto found = conditions.find(name);
    return found == conditions.end() ? "on" : found->second;
}

} // namespace Platform
