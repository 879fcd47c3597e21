#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// One object of a template, with everything that it uses and overrides already merged in.
struct TemplateNode {
    struct Part {
        Registry::ComponentMaker make;
        Data fields;
        bool isEnabled;
    };

    std::string name;
    bool isActive = true;
    std::optional<Layer> layer;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<TemplateNode> children;
};

/// A tree of objects and components, described in YAML (see docs/engine.md).
class Template final : public Asset {
public:
    explicit Template(TemplateNode newRoot) : root(std::move(newRoot)) {}
    static std::unique_ptr<Template> LoadFrom(const std::string& path);
    /// A template from YAML text, for tests and tools.
    static const Template& Parse(const std::string& yaml);

    const TemplateNode& Root() const { return root; }
    /// A copy that stands in no scene and never becomes active, for reading the template's fields.
    SceneObject& Sample() const;

private:
    TemplateNode root;
    mutable Ref<SceneObject> sample;
};

/// Whether a new copy is active as its template says, or waits for SetActive() before any hook runs.
enum class Start { AsDesigned, Inactive };

/// Copies go under the parent, or else into the active scene, with the template's local placement.
Ref<SceneObject> Instantiate(const Template& source, SceneObject* parent = nullptr, Start start = Start::AsDesigned);
Ref<SceneObject> Instantiate(std::string_view path, SceneObject* parent = nullptr, Start start = Start::AsDesigned);
/// Copies a live object as its template describes it, with the placement and active flag that it has now.
Ref<SceneObject> Instantiate(SceneObject& original, SceneObject* parent = nullptr, Start start = Start::AsDesigned);

namespace Detail {

[[noreturn]] void FailMissingComponent(const SceneObject& object, const std::type_info& type);

template <class T>
Ref<T> Require(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else if (const Ref<T> component = object.Get<T>()) {
        return component;
    } else {
        FailMissingComponent(object, typeid(T));
    }
}

} // namespace Detail

/// Returns the component T of the copy's root.
template <class T>
Ref<T> Instantiate(std::string_view path, SceneObject* parent = nullptr, Start start = Start::AsDesigned) {
    return Detail::Require<T>(*Instantiate(path, parent, start));
}

/// A field that names something to make copies of, whose root carries a T: a template by its resource path, or an
/// object of the same instance by a path that begins with "." or "/".
template <class T = SceneObject>
class Prototype {
public:
    Prototype() = default;
    Prototype(const Template& newSource) : source(&newSource) {}
    Prototype(SceneObject& newOriginal) : original(newOriginal) {}

    template <class U>
        requires std::convertible_to<U*, T*> || std::same_as<T, SceneObject>
    Prototype(const Prototype<U>& other) : source(other.source), original(other.original) {}

    explicit operator bool() const { return source || original; }

    Ref<T> Instantiate(SceneObject* parent = nullptr, Start start = Start::AsDesigned) const {
        return Detail::Require<T>(source ? *Engine::Instantiate(*source, parent, start)
                                         : *Engine::Instantiate(*original, parent, start));
    }

    /// What the copies are made from, for reading its fields.
    T& Original() const { return *Detail::Require<T>(source ? source->Sample() : *original); }

private:
    template <class>
    friend class Prototype;

    const Template* source = nullptr;
    Ref<SceneObject> original;
};

template <class T>
struct Codec<Prototype<T>> {
    static void Read(const Data& data, Prototype<T>& value, const ReadContext& context) {
        if (data.IsText() && (data.AsText().starts_with('.') || data.AsText().starts_with('/'))) {
            value = Detail::ResolveReference(data, context);
        } else {
            value = static_cast<const Template&>(Assets::FromField(data, Assets::KindOf<Template>()));
        }
    }
};

} // namespace Engine
