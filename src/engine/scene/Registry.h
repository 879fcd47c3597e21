#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class Component;

/// The component and asset classes that YAML can name.
namespace Registry {

using ComponentMaker = std::unique_ptr<Component> (*)();

void AddComponent(std::string_view name, ComponentMaker make);
void AddAsset(std::string_view name, const Assets::Kind& kind);
/// Null for an unknown name.
ComponentMaker FindComponent(std::string_view name);
const Assets::Kind* FindAsset(std::string_view name);

template <class T>
bool Add(std::string_view name) {
    if constexpr (std::derived_from<T, Asset>) {
        AddAsset(name, Assets::KindOf<T>());
    } else {
        AddComponent(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    return true;
}

} // namespace Registry
} // namespace Engine

/// Lets YAML name a component or an asset class. It stands in the class's source file, inside its namespace.
#define ENGINE_REGISTER(Type)                                                                                          \
    [[maybe_unused]] static const bool is##Type##Registered = ::Engine::Registry::Add<Type>(#Type)
