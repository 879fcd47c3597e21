/*
 * Builds a node tree from YAML by stacking layers, the lowest first. Expand() turns one document
 * into layers by filling in its params and adding the chosen variants, FollowUses() slides the
 * used documents beneath them, and NodeResolver applies the stack in order, so that a later layer
 * wins. While a parent is applied, the layers of its children are only collected; a child gets a
 * NodeResolver of its own once the parent's stack is done. That order lets an outer layer change a
 * child that a used template brought in.
 */
#include "engine/scene/TemplateResolver.h"

namespace Engine {
namespace {

/// The descriptions of one object, each overriding those before it.
using Layers = std::vector<Data>;
using Values = std::map<std::string, Data, std::less<>>;

// Bounds two separate counts, the links of one `use` chain and the depth of nested children, so
// that a cycle in either ends in an error. A count of 100 still passes, 101 fails.
constexpr int MaxNesting = 100;

// Keys with a meaning of their own, which are never taken for arguments. A key that Apply() learns
// to read must be listed here too, or FollowUses() rejects it as an unknown param.
constexpr std::string_view ObjectKeys[] = {"use",   "params",   "when",  "abstract", "repeat", "before",  "active",
                                           "layer", "position", "scale", "rotation", "rect",   "children"};

bool IsComponentKey(std::string_view key) {
    // The cast matters: std::isupper is undefined for a negative char, which a byte outside ASCII
    // can be.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

bool IsArgumentKey(std::string_view key) {
    return !IsComponentKey(key) && std::ranges::count(ObjectKeys, key) == 0;
}

bool IsRemoval(const Data& data) {
    return data.IsText() && data.AsText() == "remove";
}

// Treats a key that is present but null like one that is absent, so a null cannot switch on
// `repeat`, `before` or `use`.
const Data* Given(const Data& layer, std::string_view key) {
    const Data* const value = layer.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

template <class Entries>
auto FindKey(Entries& entries, std::string_view key) {
    return std::ranges::find(entries, key, &Entries::value_type::first);
}

// The new map takes over the source position of the value, so that an error about it still points
// into the YAML.
Data Wrap(std::string key, const Data& value) {
    return Data(Data::Map{{std::move(key), value}}).At(value.Where());
}

// Replaces "${name}" inside a text. In "Slot${n}" with n = 2, `at` is 4 and `end` is 7, so four
// characters give way to "2" and "Slot2" results. A name without a value stays as it is, which is
// how the counters of a repeat survive the earlier pass that fills in the params. A null value
// becomes an empty text.
std::string FillText(std::string text, const Values& values) {
    for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 1)) {
        const std::size_t end = text.find('}', at);
        // Without a closing brace the length wraps to a huge number, which substr cuts to the rest
        // of the text; the test of `end` below then turns the match down.
        const auto value = values.find(std::string_view(text).substr(at + 2, end - at - 2));
        if (end != std::string::npos && value != values.end()) {
            text.replace(at, end + 1 - at, value->second.IsNull() ? "" : value->second.AsText());
        }
    }
    return text;
}

// Any '$' counts, even one that names no value. A false alarm merely costs a copy, while a miss
// would leave a placeholder unfilled.
bool HasPlaceholder(const Data& data) {
    if (data.IsList()) {
        return std::ranges::any_of(data.AsList(), HasPlaceholder);
    }
    if (data.IsMap()) {
        return std::ranges::any_of(data.AsMap(), [](const auto& member) {
            return member.first.find('$') != std::string::npos || HasPlaceholder(member.second);
        });
    }
    return data.IsText() && data.AsText().find('$') != std::string::npos;
}

/// Untouched subtrees keep their identity, so that all users of a template share its inline assets.
Data Fill(const Data& data, const Values& values) {
    if (values.empty() || !HasPlaceholder(data)) {
        return data;
    }
    if (data.IsText()) {
        const std::string_view text = data.AsText();
        // A text that is nothing but "$name" takes the value itself, so a param can pass a list or
        // a map. "${name}" goes through FillText() and always ends as text.
        const auto whole = text.starts_with('$') ? values.find(text.substr(1)) : values.end();
        return whole != values.end() ? whole->second : Data(FillText(data.AsText(), values)).At(data.Where());
    }
    if (data.IsList()) {
        Data::List items;
        for (const Data& item : data.AsList()) {
            items.push_back(Fill(item, values));
        }
        return Data(std::move(items)).At(data.Where());
    }
    Data::Map members;
    for (const auto& [key, member] : data.AsMap()) {
        members.emplace_back(FillText(key, values), Fill(member, values));
    }
    return Data(std::move(members)).At(data.Where());
}

// Maps merge key by key; anything else, lists included, is replaced whole. A null change keeps the
// base. Changing {a: 1, b: 2} by {b: remove, c: 3} gives {a: 1, c: 3}. Kept keys hold their place
// and new ones go to the end.
Data Merge(const Data& base, const Data& changes) {
    if (changes.IsNull() || !base.IsMap() || !changes.IsMap()) {
        return changes.IsNull() && !base.IsNull() ? base : changes;
    }
    Data::Map members = base.AsMap();
    for (const auto& [key, change] : changes.AsMap()) {
        const auto member = FindKey(members, key);
        if (IsRemoval(change)) {
            std::erase_if(members, [&](const auto& other) { return other.first == key; });
        } else if (member != members.end()) {
            member->second = Merge(member->second, change);
        } else {
            members.emplace_back(key, change);
        }
    }
    return Data(std::move(members)).At(changes.Where());
}

/// A document as layers: itself with its params filled in, then the variants that they select. The arguments that it
/// declares are used up.
Layers Expand(const Data& document, Values& arguments) {
    Values values;
    if (const Data* params = document.Find("params")) {
        for (const auto& [name, fallback] : params->AsMap()) {
            // Extracting takes the argument out of the caller's map, so what is left after the
            // last template was declared by none of them.
            const auto argument = arguments.extract(name);
            values[name] = argument ? argument.mapped() : fallback;
        }
    }
    Layers layers{Fill(document, values)};
    // A copy, because push_back below may move the elements of `layers` while `when` and `variant`
    // still point into the body.
    const Data body = layers.front();
    if (const Data* when = body.Find("when")) {
        for (const auto& [name, variants] : when->AsMap()) {
            const auto value = values.find(name);
            if (value == values.end()) {
                variants.Fail(fmt::format("'{}' is not a param", name));
            }
            // A text value picks the variant of that name. A text without one, or a value that is
            // no text, falls back to "*", and a null picks nothing. Variants come from the filled
            // body, so their own placeholders are already replaced.
            const Data* variant = value->second.IsText() ? variants.Find(value->second.AsText()) : nullptr;
            if (!variant && !value->second.IsNull()) {
                variant = variants.Find("*");
            }
            if (variant) {
                layers.push_back(*variant);
            }
        }
    }
    return layers;
}

/// Puts everything that the layers `use` beneath them.
Layers FollowUses(Layers layers) {
    Values arguments;
    Layers newest = layers;
    for (int depth = 0;; ++depth) {
        std::optional<Data> use;
        // The strongest layer is read first: the first `use` found is kept, and emplace() does not
        // overwrite an argument that is already there. Arguments left from an outer document
        // therefore also beat those of an inner one.
        for (const Data& layer : newest | std::views::reverse) {
            for (const auto& [key, value] : layer.AsMap()) {
                if (key == "use" && !use && !value.IsNull()) {
                    use = value;
                } else if (IsArgumentKey(key) && !value.IsNull()) {
                    arguments.emplace(key, value);
                }
            }
        }
        if (!use) {
            break;
        }
        const Data* const document = Assets::ReadYaml(use->AsText());
        if (!document || depth > MaxNesting) {
            use->Fail(
                fmt::format(fmt::runtime(document ? "'{}' uses itself" : "there is no template '{}'"), use->AsText()));
        }
        newest = Expand(*document, arguments);
        // The used document goes below everything gathered so far, with its variants still above
        // its own body. Only these new layers are searched for the next `use`.
        layers.insert(layers.begin(), newest.begin(), newest.end());
    }
    // This waits for the end of the chain, since a template may leave an argument undeclared that
    // a deeper one declares.
    for (const auto& [key, value] : arguments) {
        value.Fail(fmt::format("'{}': unknown key or param", key));
    }
    return layers;
}

/// Gathers one object from its layers.
class NodeResolver {
public:
    // Works once per resolver, as the node is moved out at the end. Components and children are
    // built after the last layer, because any layer may still change or remove them.
    TemplateNode Resolve(std::string name, const Layers& layers, int depth) {
        if (depth > MaxNesting) {
            layers.front().Fail("the template contains itself");
        }
        node.name = std::move(name);
        for (const Data& layer : FollowUses(layers)) {
            Apply(layer);
        }
        for (const auto& [key, fields] : components) {
            node.components.push_back(MakePart(key, fields));
        }
        for (const auto& [childName, childLayers] : children) {
            node.children.push_back(NodeResolver().Resolve(childName, childLayers, depth + 1));
        }
        return std::move(node);
    }

private:
    void Apply(const Data& layer) {
        for (const auto& [key, value] : layer.AsMap()) {
            if (IsComponentKey(key)) {
                MergeComponent(key, value);
            } else if (key == "rect" && !value.IsNull()) {
                // A plain text is short for the anchor: `rect: X` means `rect: {anchor: X}`. The
                // text "remove" is let through unwrapped, so that it takes the component away.
                MergeComponent("RectTransform", value.IsText() && !IsRemoval(value) ? Wrap("anchor", value) : value);
            } else if (key == "children") {
                for (const auto& [path, child] : value.AsMap()) {
                    AddChildren(path, child);
                }
            }
        }
        Read(layer, "active", node.isActive);
        Read(layer, "layer", node.layer);
        Read(layer, "position", node.position);
        Read(layer, "rotation", node.rotation);
        Read(layer, "scale", node.scale);
    }

    // Without the key the value stays as lower layers or the node's defaults left it.
    template <class T>
    static void Read(const Data& layer, std::string_view key, T& value) {
        if (const Data* given = layer.Find(key)) {
            ReadValue(*given, value, {.isAsset = true});
        }
    }

    void MergeComponent(const std::string& key, const Data& fields) {
        const auto known = FindKey(components, key);
        if (IsRemoval(fields)) {
            std::erase_if(components, [&](const auto& component) { return component.first == key; });
        } else if (known != components.end()) {
            known->second = Merge(known->second, fields);
        } else {
            // The others measure themselves against the rectangle, so it goes first.
            components.emplace(key == "RectTransform" ? components.begin() : components.end(), key, fields);
        }
    }

    static TemplateNode::Part MakePart(const std::string& key, const Data& fields) {
        // What follows '#' only tells apart several components of one type on an object:
        // "Button#2" looks up "Button", yet merges separately from "Button".
        const auto make = Registry::FindComponent(std::string_view(key).substr(0, key.find('#')));
        if (!make) {
            fields.Fail(fmt::format("there is no component '{}'", key));
        }
        const Data* const enabled = Given(fields, "enabled");
        Data::Map members = fields.AsMap();
        // The flag belongs to the part and not to the component's fields, so it is taken out.
        // Without it the part is enabled.
        std::erase_if(members, [](const auto& member) { return member.first == "enabled"; });
        return {make, Data(std::move(members)).At(fields.Where()), !enabled || enabled->AsBool()};
    }

    void AddChildren(const std::string& path, const Data& layer) {
        const Data* const repeat = Given(layer, "repeat");
        if (!repeat) {
            AddChild(path, layer);
            return;
        }
        // The key is dropped from the body before the copies are made. With `repeat: 3`, the path
        // "Slot${n}" gives Slot1, Slot2 and Slot3, while `i` runs from 0 to 2. A count of zero
        // adds nothing.
        const Data body = Merge(layer, Wrap("repeat", Data("remove"))).At(layer.Where());
        for (std::int64_t index = 0; index < repeat->AsInteger(); ++index) {
            const Values counters{{"i", Data(std::to_string(index))}, {"n", Data(std::to_string(index + 1))}};
            AddChild(FillText(path, counters), Fill(body, counters));
        }
    }

    // Only the first step of a path is handled here. For "Panel/Title" the layer is wrapped as
    // {children: {Title: ...}} and stacked on Panel, whose own resolver takes the next step. Panel
    // must already be known, from a lower layer or from earlier in this one.
    void AddChild(const std::string& path, const Data& layer) {
        const std::size_t slash = path.find('/');
        const std::string name = path.substr(0, slash);
        auto child = FindKey(children, name);
        if (child == children.end() && (slash != std::string::npos || IsRemoval(layer))) {
            layer.Fail(fmt::format("'{}' has no child '{}'", node.name, name));
        }
        if (slash != std::string::npos) {
            child->second.push_back(Wrap("children", Wrap(path.substr(slash + 1), layer)));
        } else if (IsRemoval(layer)) {
            children.erase(child);
        } else if (child == children.end()) {
            children.emplace(PlaceFor(layer), name, Layers{layer});
        } else if (Given(layer, "use")) {
            // A new `use` starts the child afresh: its earlier layers are dropped, but it keeps
            // its place among its siblings.
            child->second = {layer};
        } else {
            child->second.push_back(layer);
        }
    }

    using Children = std::vector<std::pair<std::string, Layers>>;

    // Matters only when a child is first added. Repeated children with the same `before` stay in
    // order, since each goes directly in front of that sibling and so behind the one added before
    // it.
    Children::iterator PlaceFor(const Data& layer) {
        const Data* const before = Given(layer, "before");
        const auto place = before ? FindKey(children, before->AsText()) : children.end();
        if (before && place == children.end()) {
            before->Fail(fmt::format("'{}' has no child '{}'", node.name, before->AsText()));
        }
        return place;
    }

    TemplateNode node;
    Data::Map components;
    Children children;
};

} // namespace

// The root has no caller to pass arguments, so its params start from their fallbacks.
TemplateNode ResolveTemplate(std::string name, const Data& document) {
    Values noArguments;
    return NodeResolver().Resolve(std::move(name), Expand(document, noArguments), 0);
}

} // namespace Engine
