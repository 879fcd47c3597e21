/*
 * Finds files in an ordered list of folders, parses them and builds assets, each kept in one
 * library for the life of the process. A named asset goes through Find, which asks the type's own
 * loader if it has one and otherwise builds from the YAML file with Make. One written inside a
 * field goes from FromField straight to Make. Building an asset can load others, so these calls
 * nest, and references into the library's maps must survive that.
 */
#include "engine/assets/Asset.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The nearest assets folder above the program, and what the build baked beside the program.
std::vector<fs::path> StandardFolders() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path folder = programFolder;
    // Climbs until a folder holds assets, or stops at the root. A program in /game/build/bin with
    // its assets in /game/assets gets that folder and /game/build/bin/baked.
    while (!fs::is_directory(folder / "assets") && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return {folder / "assets", programFolder / "baked"};
}

struct Library {
    std::vector<fs::path> folders = StandardFolders();
    std::map<std::string, Data, std::less<>> documents;
    std::map<std::type_index, std::map<std::string, Asset*, std::less<>>> byPath;
    /// An inline asset is known by its node, which is kept so that the address stays its own.
    std::map<std::pair<std::type_index, const Data::Map*>, std::pair<Data, Asset*>> byNode;
    std::vector<std::unique_ptr<Asset>> assets;

    // Growing the vector moves the unique_ptrs but not the assets, so plain pointers handed out
    // earlier stay good.
    Asset* Keep(std::unique_ptr<Asset> asset) { return assets.emplace_back(std::move(asset)).get(); }
};

/// Never destroyed, since everyone holds plain pointers into it.
Library& TheLibrary() {
    static Library& library = *new Library;
    return library;
}

} // namespace

std::string_view Asset::Name() const {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    return std::string_view(assetPath).substr(assetPath.rfind('/') + 1);
}

void Assets::AddFolder(fs::path folder) {
    TheLibrary().folders.push_back(std::move(folder));
}

std::optional<fs::path> Assets::Locate(std::string_view fileName) {
    // The first folder that has the file wins, so an added folder can supply new files but not
    // replace those found earlier.
    for (const fs::path& folder : TheLibrary().folders) {
        if (std::error_code ignored; fs::is_regular_file(folder / fileName, ignored)) {
            return folder / fileName;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view fileName) {
    const auto file = Locate(fileName);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

const Data* Assets::ReadYaml(std::string_view path) {
    auto& documents = TheLibrary().documents;
    if (const auto known = documents.find(path); known != documents.end()) {
        return &known->second;
    }
    const std::string fileName = std::string(path) + ".yaml";
    const auto text = ReadText(fileName);
    // Only a file that was found and parsed is kept, so a missing one is looked for again at the
    // next call. Map nodes do not move, so the returned pointer outlasts later insertions.
    return text ? &documents.emplace(path, Data::FromYaml(*text, "assets/" + fileName)).first->second : nullptr;
}

void Assets::ReadJson(std::string_view fileName, const std::function<void(const Data&)>& read) {
    const std::optional<std::string> text = ReadText(fileName);
    if (!text) {
        throw InvalidOperation(fmt::format("There is no file assets/{}.", fileName));
    }
    try {
        // The callback runs inside the try, so a fault in a value gains the file's name just as a
        // fault in the syntax does.
        read(Data::FromJson(*text));
    } catch (const DataError& error) {
        throw DataError(fmt::format("assets/{}: {}", fileName, error.what()));
    }
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : TheLibrary().folders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == extension) {
                // Relative to the root, not to the folder asked for: Sounds/Hit.yaml becomes
                // "Sounds/Hit". The set also merges a path that several roots share.
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

Asset* Assets::Find(std::string_view path, const Kind& kind) {
    auto& known = TheLibrary().byPath[kind.type];
    if (const auto found = known.find(path); found != known.end()) {
        return found->second;
    }
    std::unique_ptr<Asset> asset;
    if (kind.load) {
        asset = kind.load(std::string(path));
    } else if (const Data* document = ReadYaml(path)) {
        asset = Make(*document, path, kind);
    }
    if (!asset) {
        return nullptr;
    }
    // An asset from its own loader gets its path only here, after loading; Make sets it before the
    // fields are read.
    asset->assetPath = path;
    return known.emplace(path, TheLibrary().Keep(std::move(asset))).first->second;
}

Asset& Assets::FromField(const Data& data, const Kind& kind) {
    if (!data.IsMap()) {
        Asset* const asset = Find(data.AsText(), kind);
        if (!asset) {
            ThrowMissing(data.AsText(), kind);
        }
        return *asset;
    }
    // Reading the same node again as the same type gives the same asset. If Make throws, the entry
    // stays with a null asset, so the next read tries again.
    auto& [node, asset] = TheLibrary().byNode[{kind.type, &data.AsMap()}];
    if (!asset) {
        node = data;
        asset = TheLibrary().Keep(Make(data, "", kind));
    }
    return *asset;
}

void Assets::ThrowMissing(std::string_view path, const Kind& kind) {
    throw DataError(fmt::format("there is no {} '{}'", TypeName(kind.type), path));
}

std::unique_ptr<Asset> Assets::Make(const Data& data, std::string_view path, const Kind& kind) {
    if (!kind.make) {
        data.Fail(fmt::format("a {} cannot be written here", TypeName(kind.type)));
    }
    // Only a whole file is checked against its type, since an inline asset comes with an empty
    // path. A type name that the registry does not know passes.
    if (const Data* type = data.Find("type"); type && !path.empty()) {
        if (const Kind* named = Registry::FindAsset(type->AsText()); named && named->type != kind.type) {
            type->Fail(fmt::format("this is not a {}", TypeName(kind.type)));
        }
    }
    std::unique_ptr<Asset> asset = kind.make();
    asset->assetPath = path;
    Fields::Read(data, {.isAsset = true}, [&](Fields& fields) {
        Data type;
        fields.Optional("type", type);
        asset->Describe(fields);
    });
    asset->OnLoad();
    return asset;
}

} // namespace Engine
