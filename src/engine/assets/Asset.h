#pragma once

#include "engine/core/Fields.h"

#include <filesystem>
#include <typeindex>

namespace Engine {

/// Something that a designer made, found by its resource path under assets/. It is loaded on first use and then lives
/// as long as the process, so everyone holds a plain pointer to it.
///
/// By default an asset is a YAML file with `type: ClassName` and the fields of Describe(), and a field may also hold
/// one inline. A type with another format offers `static std::unique_ptr<T> LoadFrom(const std::string& path)`,
/// which returns null when there is no such file.
class Asset {
public:
    virtual ~Asset() = default;

    virtual void Describe(Fields&) {}

    const std::string& Path() const { return assetPath; }
    /// The path's last part.
    std::string_view Name() const;

protected:
    /// Called once the fields are read.
    virtual void OnLoad() {}

private:
    friend class Assets;

    std::string assetPath;
};

/// The assets folder and the cache of what has been loaded from it. Main thread only.
class Assets {
public:
    using Maker = std::unique_ptr<Asset> (*)();
    using Loader = std::unique_ptr<Asset> (*)(const std::string& path);

    /// How to make one type of asset; either function may be missing.
    struct Kind {
        const std::type_info& type;
        Maker make;
        Loader load;
    };

    /// Adds a folder that is searched after the game's own: baked sounds, a test's fixtures.
    static void AddFolder(std::filesystem::path folder);
    /// The file of a name such as "Sprites/Icons/Coin.svg".
    static std::optional<std::filesystem::path> Locate(std::string_view fileName);
    static std::optional<std::string> ReadText(std::string_view fileName);
    /// The parsed file `path`.yaml, or null when there is none.
    static const Data* ReadYaml(std::string_view path);
    /// A table shipped as JSON, such as "GameData/Catalog.json", read as strictly as an asset. Throws DataError that
    /// names the file and the keys that lead to the fault, and InvalidOperation when there is no such file.
    template <class T>
    static T ReadJson(std::string_view fileName) {
        T value{};
        ReadJson(fileName, [&value](const Data& data) { ReadValue(data, value, {}); });
        return value;
    }
    /// The sorted resource paths of the files with this extension (".yaml") in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    static Asset* Find(std::string_view path, const Kind& kind);
    /// The asset that a field names or holds inline.
    static Asset& FromField(const Data& data, const Kind& kind);
    [[noreturn]] static void ThrowMissing(std::string_view path, const Kind& kind);

    template <class T>
    static Kind KindOf() {
        Kind kind{typeid(T), nullptr, nullptr};
        if constexpr (std::is_default_constructible_v<T>) {
            kind.make = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
        if constexpr (requires(const std::string& path) { T::LoadFrom(path); }) {
            kind.load = [](const std::string& path) -> std::unique_ptr<Asset> { return T::LoadFrom(path); };
        }
        return kind;
    }

private:
    static std::unique_ptr<Asset> Make(const Data& data, std::string_view path, const Kind& kind);
    static void ReadJson(std::string_view fileName, const std::function<void(const Data&)>& read);
};

/// Null when there is no such asset.
template <std::derived_from<Asset> T>
T* TryLoad(std::string_view path) {
    return static_cast<T*>(Assets::Find(path, Assets::KindOf<T>()));
}

/// Throws DataError when there is no such asset.
template <std::derived_from<Asset> T>
T& Load(std::string_view path) {
    if (T* asset = TryLoad<T>(path)) {
        return *asset;
    }
    Assets::ThrowMissing(path, Assets::KindOf<T>());
}

/// A pointer field holds an asset.
template <class T>
struct Codec<T*> {
    static void Read(const Data& data, T*& value, const ReadContext&) {
        value = &static_cast<T&>(Assets::FromField(data, Assets::KindOf<std::remove_const_t<T>>()));
    }
};

} // namespace Engine
