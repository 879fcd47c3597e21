#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace Engine {

class Component;
struct TemplateNode;

enum class Search { ActiveOnly, IncludeInactive };
/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A named place in a scene's tree. It owns its children and its components; everyone else holds a Ref.
class SceneObject final : public Tracked {
public:
    /// An empty, active object under a parent, or else in the active scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the scene down, joined by slashes.
    std::string Path() const;

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// The components' hooks run inside this call.
    void SetActive(bool active);
    /// Takes effect at the end of the frame, for the descendants that it has then.
    void Destroy();
    bool IsDoomed() const { return isDoomed; }

    /// An object is on its parent's layer until it is given one.
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);

    /// Null only for a scene, which is the root object of its tree.
    Ref<SceneObject> Parent() const { return parent; }
    /// Null moves the object to the active scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    SceneObject& Scene();
    /// Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A view of SceneObject&; do not add or move children while walking it.
    auto Children() const { return children | std::views::transform(Dereference{}); }
    /// Follows a path such as "Frame/Title" or "../Icon"; after "//" the next name may lie at any depth.
    Ref<SceneObject> Find(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Moves and turns along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 WorldToLocal(Vec3 point) const;

    /// On an active object the new component's OnCreate and OnActivate run inside this call.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Adopt(std::move(component));
        return added;
    }

    /// A view of Component&.
    auto Components() const { return components | std::views::transform(Dereference{}); }

    /// The searches take a component class, a base class or an interface. They begin with the object itself, active
    /// or not, and go depth first.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindOwn(&Cast<T>));
    }

    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FindAbove(&Cast<T>));
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&Cast<T>, search));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        CollectBelow(&Cast<T>, search, found);
        std::vector<Ref<T>> all;
        for (void* component : found) {
            all.emplace_back(static_cast<T*>(component));
        }
        return all;
    }

    /// Changes whenever any object or component is added, removed, moved in the tree, shown, hidden or put on another
    /// layer, so that whoever walks the tree each frame can keep the result.
    static std::uint64_t HierarchyVersion();

private:
    friend class Component;
    friend class Scenes;
    friend class Lifecycle;
    friend class TemplateBuilder;

    struct Dereference {
        template <class T>
        T& operator()(const std::unique_ptr<T>& pointer) const {
            return *pointer;
        }
    };

    using Caster = void* (*)(Component&);

    template <class T>
    static void* Cast(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    explicit SceneObject(std::string newName);

    void Adopt(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void NotifyChildrenChanged();
    void RefreshLayer();
    void InvalidateMatrix();

    SceneObject* FindDescendant(std::string_view wanted) const;
    void* FindOwn(Caster cast) const;
    void* FindAbove(Caster cast) const;
    void* FindBelow(Caster cast, Search search) const;
    void CollectBelow(Caster cast, Search search, std::vector<void*>& found) const;

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// What the object was built from, which is what a copy of it is built from.
    const TemplateNode* origin = nullptr;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool isMatrixStale = true;

    std::optional<Layer> ownLayer;
    Layer layer;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDoomed = false;
    bool isDying = false;
};

} // namespace Engine
