/*
 * Draws a model or a given mesh, and can merge static renderers into fewer draws. The mesh is
 * built when first asked for and dropped when the model or its colours change. A merged renderer
 * stays silent while its combined renderer has a mesh, so taking that mesh away makes the whole
 * group draw itself again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/gpu/DrawList.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer);
ENGINE_REGISTER(Palette);

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("material", material);
    fields.Optional("texture", texture);
    fields.Optional("colors", colors);
    fields.Optional("tint", tint);
    fields.Optional("alpha", tint.a);
    fields.Optional("static", isStatic);
    fields.Animated("tint", this, &MeshRenderer::SetTint);
    fields.Animated("alpha", this, &MeshRenderer::SetAlpha);
}

void MeshRenderer::OnDeactivate() {
    Drawable::OnDeactivate();
    Unmerge();
}

void MeshRenderer::Unmerge() {
    if (IsMerged()) {
        mergedInto->SetMesh(nullptr);
    }
}

void MeshRenderer::SetModel(const Model* newModel) {
    model = newModel;
    mesh = nullptr;
    Unmerge();
}

void MeshRenderer::SetColor(const std::string& name, Color color) {
    colors[name] = color;
    Repaint();
}

void MeshRenderer::Repaint() {
    // Setting the same model again drops the cached mesh. A mesh from SetMesh has no model behind
    // it and stays.
    if (model) {
        SetModel(model);
    }
}

const std::shared_ptr<const Mesh>& MeshRenderer::SharedMesh() {
    if (model && !mesh) {
        NamedColors replacements = colors;
        for (const SceneObject* object = &Object(); object; object = object->Parent()) {
            if (const Ref<Palette> palette = object->Get<Palette>()) {
                // Insert keeps names that are already there, so the renderer's own colours win
                // over palettes, and a near palette over a farther one.
                replacements.insert(palette->Colors().begin(), palette->Colors().end());
            }
        }
        mesh = model->MeshWith(replacements);
    }
    return mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    // Must come first, because it clears the mesh as well.
    SetModel(nullptr);
    mesh = std::move(newMesh);
}

Bounds MeshRenderer::WorldBounds() {
    return (SharedMesh() ? mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

Material& MeshRenderer::OwnMaterial() {
    // Also true when another material was set since the last copy; that one is then copied afresh.
    if (!ownMaterial || material != ownMaterial.get()) {
        ownMaterial = std::make_unique<Material>(material ? *material : Material::Default());
        material = ownMaterial.get();
        // The combined mesh is drawn with the shared material, so it would not show changes to the
        // copy.
        Unmerge();
    }
    return *material;
}

const Texture* MeshRenderer::ShownTexture() const {
    return texture || !material ? texture : material->texture;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!IsMerged() && SharedMesh()) {
        list.Add(*mesh, material ? *material : Material::Default(), ShownTexture(), Object().WorldMatrix(), tint);
    }
}

void Palette::Describe(Fields& fields) {
    fields.Optional("colors", colors);
}

void Palette::SetColors(NamedColors newColors) {
    colors = std::move(newColors);
    // Inactive renderers keep their meshes too, so without this they would come back in the old
    // colours.
    for (const Ref<MeshRenderer>& renderer : GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->Repaint();
    }
}

void MergeStaticMeshes(SceneObject& root) {
    // Merged by region, so that what is out of view is still culled.
    constexpr float RegionHeight = 9;
    struct Group {
        Ref<MeshRenderer> combined;
        Triangles triangles;
    };
    std::map<std::pair<const Material*, int>, Group> groups;

    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        // A combined renderer has a single shared material and no texture or tint of its own, so
        // renderers that differ in these stay apart.
        if (!renderer->isStatic || !renderer->IsActiveAndEnabled() || renderer->IsMerged() || !renderer->SharedMesh() ||
            renderer->ownMaterial || renderer->texture || renderer->tint != Color::White() ||
            renderer->Object().GetLayer() != root.GetLayer()) {
            continue;
        }
        // The object's height picks the region: 20 gives 2, and -1 gives -1.
        Group& group = groups[{renderer->material, FloorToInt(renderer->Object().Position().y / RegionHeight)}];
        if (!group.combined) {
            group.combined = SceneObject::Create("Combined Mesh", &root)->Add<MeshRenderer>();
            group.combined->material = renderer->material;
        }
        AppendTransformed(group.triangles, renderer->mesh->Vertices(), toRoot * renderer->Object().WorldMatrix());
        renderer->mergedInto = group.combined;
    }
    for (auto& [key, group] : groups) {
        group.combined->SetMesh(std::make_shared<const Mesh>("Combined Mesh", std::move(group.triangles)));
    }
}

} // namespace Engine
