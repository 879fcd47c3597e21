/*
 * Builds meshes from a tree of parts, one for each set of colours, and keeps them as long as the
 * model lives. Loading gathers the colour names first, since MeshWith uses them to trim its cache
 * key.
 */
#include "engine/render/Model.h"

#include "engine/render/model/ModelPart.h"
#include "engine/scene/Registry.h"

namespace Engine {

ENGINE_REGISTER(Model);

namespace {

void CollectColorNames(const ModelPart& part, std::set<std::string, std::less<>>& names) {
    for (const auto& entry : part.colors) {
        names.insert(entry.first);
    }
    if (part.model) {
        CollectColorNames(part.model->Root(), names);
    }
    for (const ModelPart& inner : part.parts) {
        CollectColorNames(inner, names);
    }
}

} // namespace

Model::Model() : root(std::make_unique<ModelPart>()) {}

Model::~Model() = default;

void Model::Describe(Fields& fields) {
    root->Describe(fields);
}

void Model::OnLoad() {
    CollectColorNames(*root, colorNames);
    // Built now, so that a colour without a default is reported with the model and not when it is first seen.
    MeshWith();
}

std::shared_ptr<const Mesh> Model::MeshWith(const NamedColors& replacements) const {
    NamedColors colors = replacements;
    // If the model names only "roof", then red for "roof" and blue for "door" leave a key of red
    // for "roof" alone.
    std::erase_if(colors, [this](const auto& entry) { return !colorNames.contains(entry.first); });
    for (const auto& [builtColors, mesh] : meshes) {
        if (builtColors == colors) {
            return mesh;
        }
    }
    auto mesh = std::make_shared<const Mesh>(std::string(Name()), BuildPart(*root, colors));
    // The cache keeps its own pointer, so a mesh lives on when its callers let go of it.
    return meshes.emplace_back(std::move(colors), std::move(mesh)).second;
}

} // namespace Engine
