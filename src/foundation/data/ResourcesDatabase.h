#pragma once

#include "engine/assets/Asset.h"

/// The base of every asset that is looked up by its class.
class BaseResourcesDatabase : public Engine::Asset {
public:
    /// A family that lives elsewhere hides this with a folder of its own.
    static constexpr std::string_view RESOURCES_DIRECTORY = "Databases/";
};

/// The base of an asset of entries that is referred to directly, so that there may be several.
template <class TEntry>
class GenericDatabase : public Engine::Asset {};

/// The base of an asset T that exists once, in a folder and under the name of its class.
template <class T>
class ResourcesDatabase : public BaseResourcesDatabase {
public:
    static std::string ResourcesPath() { return std::string(T::RESOURCES_DIRECTORY) + Engine::TypeName(typeid(T)); }

    /// Loads on first use. Throws DataError for as long as the asset is missing.
    static const T& Instance() {
        static const T& instance = Engine::Load<T>(ResourcesPath());
        return instance;
    }
};
