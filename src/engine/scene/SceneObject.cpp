/*
 * Keeps a tree in which a parent owns its children and components, and derives each object's
 * layer, path and world placement from it. Ownership moves through Detach and AttachChild, which
 * refreshes what the child takes from its new parent. World matrices are computed on demand and
 * marked stale from the changed object downwards. Hooks are called through Lifecycle, so component
 * code may run in the middle of many methods here.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// Division that leaves a flattened axis at 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // The boolean mix picks 0 on an axis whose scale is 0, in place of the infinity or NaN from
    // the division: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
    return glm::mix(value / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

} // namespace

SceneObject::SceneObject(std::string newName) : name(std::move(newName)) {}

SceneObject::~SceneObject() {
    // One at a time, so that a destructor that looks at the tree finds it whole.
    while (!children.empty()) {
        // Held here until the end of the pass, so the destructor runs when the list no longer
        // contains the object.
        const auto last = std::move(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& home = parent ? *parent : Scenes::Active();
    SceneObject& object = home.AttachChild(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    Lifecycle::RefreshActive(object);
    home.NotifyChildrenChanged();
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) == active) {
        return;
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    Lifecycle::RefreshActive(*this);
}

void SceneObject::Destroy() {
    if (!std::exchange(isDoomed, true)) {
        Lifecycle::Doom(*this);
    }
}

void SceneObject::SetLayer(Layer newLayer) {
    ownLayer = newLayer;
    RefreshLayer();
    Lifecycle::MarkHierarchyChanged();
}

void SceneObject::RefreshLayer() {
    // An own layer wins, then the parent's effective layer, then the default. An unchanged result
    // ends the descent, since the children have nothing new to inherit.
    const Layer wanted = ownLayer.value_or(parent ? parent->layer : Layer());
    if (std::exchange(layer, wanted) != wanted) {
        std::ranges::for_each(Children(), &SceneObject::RefreshLayer);
    }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& home = newParent ? *newParent : Scenes::Active();
    if (&home == parent) {
        return;
    }
    // A scene has no parent and cannot be moved. IsInside also holds for the object itself, so no
    // move can close a loop in the tree.
    if (!parent || home.IsInside(*this)) {
        throw InvalidOperation(fmt::format("{} cannot be moved under {}.", Path(), home.Path()));
    }
    // Read before the move, since all three are worked out through the current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    home.AttachChild(Detach());
    for (Component& component : Components()) {
        Lifecycle::Call(component, "OnParentChanged", &Component::OnParentChanged);
    }
    // World values become local ones against the new parent: a world scale of 6 under a parent
    // scaled by 2 becomes 3, or 0 where the parent is flattened. Keep::Local leaves the local
    // values alone.
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Unscale(scale, home.WorldScale()));
    }
    home.NotifyChildrenChanged();
    Lifecycle::RefreshActive(*this);
}

SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    Lifecycle::MarkHierarchyChanged();
    // Must be set before RefreshLayer, which looks up the inherited layer through it.
    child->parent = this;
    child->RefreshLayer();
    child->InvalidateMatrix();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    // The link is cut before the old parent's hooks run, so they find the object in neither tree;
    // until it is attached again, only the returned pointer keeps it alive.
    std::exchange(parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void SceneObject::NotifyChildrenChanged() {
    Lifecycle::MarkHierarchyChanged();
    for (Component& component : Components()) {
        Lifecycle::Call(component, "OnChildrenChanged", &Component::OnChildrenChanged);
    }
}

SceneObject& SceneObject::Scene() {
    return parent ? parent->Scene() : *this;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* at = this;
    bool isAtAnyDepth = false;
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step.empty()) {
            // Comes from a doubled slash and also from a leading one, so "/Title" looks for Title
            // at any depth below this object.
            isAtAnyDepth = true;
        } else if (step == "..") {
            at = at->parent;
        } else if (std::exchange(isAtAnyDepth, false)) {
            at = at->FindDescendant(step);
        } else if (step != ".") {
            const auto child = std::ranges::find(at->children, step, &SceneObject::name);
            at = child == at->children.end() ? nullptr : child->get();
        }
    }
    return at;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (SceneObject& child : Children()) {
        if (SceneObject* found = child.name == wanted ? &child : child.FindDescendant(wanted)) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from != to) {
        // Only the objects between the two places shift, and they keep their order: in A B C D,
        // moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
        from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateMatrix();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Starts at the root and undoes offset, rotation and scale on the way down: with an offset of
    // 1 and a scale of 2, x = 5 becomes 2. The conjugate is the inverse only for a unit
    // quaternion.
    const Vec3 inParent = parent ? parent->WorldToLocal(point) : point;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

const Mat4& SceneObject::WorldMatrix() const {
    // Computing the matrix refreshes the parent's too, so a fresh matrix has only fresh ones above
    // it. InvalidateMatrix counts on this when it stops at a stale object.
    if (std::exchange(isMatrixStale, false)) {
        Mat4 local = glm::mat4_cast(localRotation);
        local[0] *= localScale.x;
        local[1] *= localScale.y;
        local[2] *= localScale.z;
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
    }
    return worldMatrix;
}

void SceneObject::InvalidateMatrix() {
    // Below a stale matrix all are stale already.
    if (!std::exchange(isMatrixStale, true)) {
        for (const auto& child : children) {
            child->InvalidateMatrix();
        }
    }
}

// Runs no hooks, so that TemplateBuilder can attach all components before it fills in their
// fields.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->attachedTo = this;
    Lifecycle::MarkHierarchyChanged();
    return *components.emplace_back(std::move(component));
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    Lifecycle::Call(added, "OnAttached", &Component::OnAttached);
    if (isActiveInHierarchy) {
        // Set before the hook runs, so code called from OnCreate already sees the component as
        // created.
        added.hooks.isCreated = true;
        Lifecycle::Call(added, "OnCreate", &Component::OnCreate);
        Lifecycle::RefreshLive(added);
    }
}

// The result is a T* turned into void*, so it may only be cast back to that same T; a base class
// can sit at another address than the component.
void* SceneObject::FindOwn(Caster cast) const {
    for (const auto& component : components) {
        if (void* found = cast(*component)) {
            return found;
        }
    }
    return nullptr;
}

void* SceneObject::FindAbove(Caster cast) const {
    void* const found = FindOwn(cast);
    return found || !parent ? found : parent->FindAbove(cast);
}

void* SceneObject::FindBelow(Caster cast, Search search) const {
    void* found = FindOwn(cast);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // An inactive child hides its whole subtree, even the objects in it that are active
        // themselves.
        if ((*child)->isActiveSelf || search == Search::IncludeInactive) {
            found = (*child)->FindBelow(cast, search);
        }
    }
    return found;
}

void SceneObject::CollectBelow(Caster cast, Search search, std::vector<void*>& found) const {
    for (const auto& component : components) {
        if (void* match = cast(*component)) {
            found.push_back(match);
        }
    }
    for (const auto& child : children) {
        if (child->isActiveSelf || search == Search::IncludeInactive) {
            child->CollectBelow(cast, search, found);
        }
    }
}

std::uint64_t SceneObject::HierarchyVersion() {
    return Lifecycle::HierarchyVersion();
}

} // namespace Engine
