/*
 * Turns templates into live objects. TemplateBuilder constructs the whole tree while noting each
 * component with its data, then reads all fields, then calls OnAttached, and Finish at last
 * notifies the parent and refreshes the active state. Copies keep pointers into their template, so
 * a template must outlive them. Copying a live object goes back to the template node it came from.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateResolver.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Makes one copy of a template: first the objects and components, then their fields, which may refer to any of them,
/// and only then the hooks.
class TemplateBuilder {
public:
    static Ref<SceneObject> Build(const TemplateNode& node, SceneObject* parent, Start start) {
        TemplateBuilder builder;
        SceneObject& home = parent ? *parent : Scenes::Active();
        SceneObject& copy = builder.Construct(node, home);
        builder.ReadFields();
        return Finish(copy, start);
    }

    static Ref<SceneObject> Copy(SceneObject& original, SceneObject* parent, Start start) {
        if (!original.origin) {
            throw InvalidOperation(original.Path() + " was not made from a template, so it cannot be copied.");
        }
        // Built beside the original, so that references that lead outside find what the original's did.
        TemplateBuilder builder;
        // Component fields come from the template again, so changes made to the original's
        // components since then are not copied. Only its active flag and local placement are
        // carried over below.
        SceneObject& copy = builder.Construct(*original.origin, *original.parent);
        builder.ReadFields();
        copy.isActiveSelf = original.isActiveSelf;
        copy.SetLocalPosition(original.localPosition);
        copy.SetLocalRotation(original.localRotation);
        copy.SetLocalScale(original.localScale);
        (parent ? *parent : Scenes::Active()).AttachChild(copy.Detach());
        for (Component& component : copy.Components()) {
            Lifecycle::Call(component, "OnParentChanged", &Component::OnParentChanged);
        }
        return Finish(copy, start);
    }

private:
    using Parts = std::vector<std::pair<Component*, const Data*>>;

    SceneObject& Construct(const TemplateNode& node, SceneObject& parent) {
        // The fields are set directly, before AttachChild, because that call works out the
        // effective layer from ownLayer. No hooks run for an object under construction.
        std::unique_ptr<SceneObject> made(new SceneObject(node.name));
        made->origin = &node;
        made->isActiveSelf = node.isActive;
        made->ownLayer = node.layer;
        made->localPosition = node.position;
        made->localRotation = FromEuler(node.rotation);
        made->localScale = node.scale;
        SceneObject& object = parent.AttachChild(std::move(made));

        for (const TemplateNode::Part& part : node.components) {
            Component& component = object.Attach(part.make());
            component.isComponentEnabled = part.isEnabled;
            parts.emplace_back(&component, &part.fields);
        }
        // Parents are built before their children, so a rectangle on one object gives one to each
        // object below it.
        if (!object.Get<RectTransform>() && (object.Get<Widget>() || parent.Get<RectTransform>())) {
            // Counts back to this object's first entry, which works only before the children add
            // theirs: with 5 entries, 2 of them from this node, the rectangle goes in at index 3.
            AddRectangle(object, parts.end() - std::ssize(node.components));
        }
        for (const TemplateNode& child : node.children) {
            Construct(child, object);
        }
        return object;
    }

    /// An interface object that was given no rectangle fills its parent. The rectangle goes before the other parts.
    void AddRectangle(SceneObject& object, Parts::iterator firstPart) {
        // Static because the parts keep a pointer to it until the fields are read.
        static const Data noFields{Data::Map{}};
        parts.emplace(firstPart, &object.Attach(std::make_unique<RectTransform>()), &noFields);
    }

    void ReadFields() const {
        for (const auto& [component, data] : parts) {
            Guard("a template", [&] {
                Fields::Read(*data, {.isAsset = true, .object = &component->Object()},
                             [&](Fields& fields) { component->Describe(fields); });
            });
        }
        // A second pass, so that OnAttached can look at other components of the copy after their
        // fields have been read.
        for (const auto& [component, data] : parts) {
            Lifecycle::Call(*component, "OnAttached", &Component::OnAttached);
        }
    }

    static SceneObject& Finish(SceneObject& copy, Start start) {
        // Can only switch the copy off: Start::Inactive clears the flag, while AsDesigned leaves
        // an inactive copy inactive.
        copy.isActiveSelf &= start == Start::AsDesigned;
        copy.parent->NotifyChildrenChanged();
        Lifecycle::RefreshActive(copy);
        return copy;
    }

    Parts parts;
};

std::unique_ptr<Template> Template::LoadFrom(const std::string& path) {
    const Data* const document = Assets::ReadYaml(path);
    // The root is named after the last part of the path: "Scenes/Main" gives "Main". Without a
    // slash, npos + 1 wraps to 0 and the whole path is used.
    return document ? std::make_unique<Template>(ResolveTemplate(path.substr(path.rfind('/') + 1), *document))
                    : nullptr;
}

const Template& Template::Parse(const std::string& yaml) {
    // Copies point into their template, so these live as long as the loaded ones.
    static auto& parsed = *new std::deque<Template>;
    // A deque does not move its elements when it grows at the end, so references to earlier
    // templates stay valid.
    return parsed.emplace_back(ResolveTemplate("Root", Data::FromYaml(yaml, "text")));
}

SceneObject& Template::Sample() const {
    if (!sample) {
        // Made on first use and then shared by all callers. Its fields are read and OnAttached is
        // called as for any other copy.
        sample = Instantiate(*this, &Scenes::Shelf());
    }
    return *sample;
}

Ref<SceneObject> Instantiate(const Template& source, SceneObject* parent, Start start) {
    return TemplateBuilder::Build(source.Root(), parent, start);
}

Ref<SceneObject> Instantiate(std::string_view path, SceneObject* parent, Start start) {
    return Instantiate(Load<Template>(path), parent, start);
}

Ref<SceneObject> Instantiate(SceneObject& original, SceneObject* parent, Start start) {
    return TemplateBuilder::Copy(original, parent, start);
}

void Detail::FailMissingComponent(const SceneObject& object, const std::type_info& type) {
    throw DataError(fmt::format("{} has no {}", object.Path(), TypeName(type)));
}

} // namespace Engine
