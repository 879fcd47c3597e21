#include "engine/text/Localization.h"
#include "support/EngineTest.h"

#include <fstream>

using namespace Engine;

namespace {

using Content = EngineTest;

/// Files that are neither a template nor a typed asset, and have a reader of their own.
bool IsPlainTable(std::string_view path) {
    constexpr std::string_view Folders[] = {"Terms/", "Palettes/", "Languages", "Sounds/", "Music/", "Instruments"};
    return std::ranges::any_of(Folders, [path](std::string_view folder) { return path.starts_with(folder); });
}

/// Loading reports unknown keys, missing fields and dangling references, each with its file and line.
void Check(const std::string& path) {
    const Data& document = *Assets::ReadYaml(path);
    if (const Data* type = document.Find("type")) {
        const Assets::Kind* const kind = Registry::FindAsset(type->AsText());
        if (!kind) {
            type->Fail("there is no asset class " + type->AsText());
        }
        Assets::Find(path, *kind);
    } else if (!document.Find("abstract")) {
        Load<Template>(path).Sample();
    }
}

TEST_F(Content, EveryAssetLoads) {
    for (const std::string& path : Assets::List("", ".yaml")) {
        if (!IsPlainTable(path)) {
            Guard(path, [&] { Check(path); });
        }
    }
}

TEST_F(Content, EveryTermIsInEveryLanguage) {
    for (const std::string& problem : Localization::FindProblems()) {
        ADD_FAILURE() << problem;
    }
}

TEST_F(Content, EveryTermThatTheCodeNamesExists) {
    const auto sources = Assets::Locate("../src/main.cpp").value().parent_path();
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        std::ifstream source(file.path());
        for (std::string quoted; file.is_regular_file() && std::getline(source, quoted, '"');) {
            // The others are patterns and prefixes, from which terms are put together.
            const bool isWhole = !quoted.ends_with('_') && !quoted.ends_with('/') && quoted.find('{') == quoted.npos;
            if (quoted.starts_with("Main/") && isWhole) {
                EXPECT_TRUE(Localization::HasTerm(quoted)) << quoted << " in " << file.path().filename();
            }
        }
    }
}

} // namespace
