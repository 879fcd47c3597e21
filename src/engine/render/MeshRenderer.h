#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace Engine {

/// Draws a model at its object.
class MeshRenderer final : public Drawable {
public:
    void SetModel(const Model* newModel);
    /// Replaces one of the model's named colours, whatever the palettes above say.
    void SetColor(const std::string& name, Color color);
    /// Takes the colours from the palettes above again.
    void Repaint();

    /// Null when there is nothing to draw.
    const std::shared_ptr<const Mesh>& SharedMesh();
    /// Draws this in place of a model.
    void SetMesh(std::shared_ptr<const Mesh> newMesh);
    /// Also while inactive.
    Bounds WorldBounds();

    /// Null when the renderer has none.
    Material* SharedMaterial() const { return material; }
    void SetSharedMaterial(Material* newMaterial) { material = newMaterial; }
    /// From the first call on, the renderer has a copy to itself, and a draw call too.
    Material& OwnMaterial();
    /// Like setting the texture of OwnMaterial(), but renderers with equal textures still share a draw call.
    void SetTexture(const Texture* newTexture) { texture = newTexture; }
    const Texture* ShownTexture() const;

    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }
    void SetAlpha(float alpha) { tint.a = alpha; }

    void Submit(DrawList& list) override;

private:
    friend void MergeStaticMeshes(SceneObject& root);

    void Describe(Fields& fields) override;
    void OnDeactivate() override;
    bool IsMerged() const { return mergedInto && mergedInto->mesh; }
    void Unmerge();

    const Model* model = nullptr;
    NamedColors colors;
    Material* material = nullptr;
    const Texture* texture = nullptr;
    Color tint;
    bool isStatic = false;

    std::shared_ptr<const Mesh> mesh;
    std::unique_ptr<Material> ownMaterial;
    Ref<MeshRenderer> mergedInto;
};

/// Named colours for every renderer below its object. The nearest palette that has a name wins.
class Palette final : public Component {
public:
    const NamedColors& Colors() const { return colors; }
    void SetColors(NamedColors newColors);

private:
    void Describe(Fields& fields) override;

    NamedColors colors;
};

/// Merges the active renderers below an object that are marked static into a few meshes named "Combined Mesh", on new
/// children of it. They draw themselves again once that mesh is taken away, or one of them is hidden.
void MergeStaticMeshes(SceneObject& root);

} // namespace Engine
