#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Content = EngineTest;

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
        Guard(path, [&] { Check(path); });
    }
}

} // namespace
