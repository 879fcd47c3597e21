#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct ModelPart;

using NamedColors = std::map<std::string, Color, std::less<>>;

/// A tree of coloured shapes (see docs/world.md), which is merged into one mesh for each set of colours asked for.
class Model final : public Asset {
public:
    Model();
    ~Model() override;

    void Describe(Fields& fields) override;

    /// Colours that the model does not name are ignored, so palettes that agree on the rest share a mesh.
    std::shared_ptr<const Mesh> MeshWith(const NamedColors& replacements = {}) const;
    const ModelPart& Root() const { return *root; }

private:
    void OnLoad() override;

    std::unique_ptr<ModelPart> root;
    std::set<std::string, std::less<>> colorNames;
    mutable std::vector<std::pair<NamedColors, std::shared_ptr<const Mesh>>> meshes;
};

} // namespace Engine
