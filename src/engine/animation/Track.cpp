/*
 * Turns one clip track from data into keys and works out its value at a given time. The name is
 * read first, because the property it settles decides how the keys are eased. Sample then relies
 * on what construction leaves: at least one key, in order of time. A list's times are shares of
 * the clip's length, from 0 to 1.
 */
#include "engine/animation/Track.h"

#include "engine/core/Codec.h"

namespace Engine {
namespace {

/// Switches, colours, numbers and vectors all become four numbers.
Vec4 ReadSample(const Data& data) {
    // Data that is not text is compared in its JSON form, so a plain true and the text "true" both
    // give 1 in all four components.
    const std::string text = data.IsText() ? data.AsText() : data.ToJson();
    if (text == "true" || text == "false") {
        return Vec4(text == "true" ? 1 : 0);
    }
    if (text.starts_with('#') || text == "white" || text == "black" || text == "clear") {
        return Color::Parse(text).ToVec4();
    }
    // Starting from zero settles what a short list leaves out: [1, 2] becomes (1, 2, 0, 0), while
    // a lone 2 fills all four.
    Vec4 value(0);
    ReadValue(data, value, {.isAsset = true});
    return value;
}

Easing ReadEasing(const Data& owner, Easing fallback) {
    const Data* name = owner.Find("ease");
    if (!name) {
        return fallback;
    }
    const std::optional<Easing> easing = ParseEnum<Easing>(name->AsText());
    if (!easing) {
        name->Fail(fmt::format("no easing is named '{}'", name->AsText()));
    }
    return *easing;
}

} // namespace

Track::Track(std::string newPath, const std::string& name, const Data& data, Easing clipEasing)
    : path(std::move(newPath)), source(data) {
    ReadName(name);
    ReadKeys(ReadEasing(data, clipEasing));
}

void Track::ReadName(const std::string& name) {
    static const std::map<std::string, Property> ObjectProperties{{"position", Property::Position},
                                                                  {"offset", Property::Offset},
                                                                  {"rotation", Property::Rotation},
                                                                  {"scale", Property::Scale},
                                                                  {"active", Property::Active}};
    const std::size_t dot = name.find('.');
    const std::string head = name.substr(0, dot);
    const std::string tail = dot == std::string::npos ? "" : name.substr(dot + 1);
    const auto known = ObjectProperties.find(head);
    if (known != ObjectProperties.end() && (tail.empty() || tail == "x" || tail == "y" || tail == "z")) {
        property = known->second;
        // "rotation.y" gives 'y' - 'x', which is axis 1. Without a tail there is no axis, and
        // Sample writes the whole vector.
        axis = tail.empty() ? std::nullopt : std::optional(tail.front() - 'x');
    } else if (!tail.empty() && std::isupper(static_cast<unsigned char>(name.front()))) {
        property = Property::OfComponent;
        componentName = head;
        propertyName = tail;
    } else {
        source.Fail(fmt::format("'{}' is no property that a clip can drive", name));
    }
}

void Track::ReadKeys(Easing easing) {
    const auto add = [&](float time, const Data& key) {
        const Data* target = key.Find("to");
        keys.push_back({time, ReadSample(target ? *target : key),
                        property == Property::Active ? Easing::Step : ReadEasing(key, easing)});
    };

    if (source.IsMap()) {
        for (const auto& [time, key] : source.AsMap()) {
            if (time != "ease") {
                add(Data(time).At(key.Where()).AsFloat(), key);
            }
        }
        std::ranges::sort(keys, {}, &Key::time);
    } else if (source.IsList()) {
        isSpreadEvenly = true;
        // Five items have four gaps and get the times 0, 0.25, 0.5, 0.75 and 1. Counting at least
        // two items keeps the divisor from being 0 for a single one, which lands at 0.
        const auto gaps = static_cast<float>(std::max<std::size_t>(source.AsList().size(), 2) - 1);
        for (const Data& key : source.AsList()) {
            add(static_cast<float>(keys.size()) / gaps, key);
        }
    } else {
        add(0, source);
    }
    if (keys.empty()) {
        source.Fail("a track needs a key");
    }
}

void Track::Sample(float time, float clipLength, Vec4& value) const {
    if (isSpreadEvenly) {
        time = clipLength > 0 ? time / clipLength : 1;
    }
    // Finds the first key later than the time, so a key exactly at the time counts as reached.
    // With keys at 0 and 2, time 0.5 is a quarter of the way to the second. Before the first key
    // and after the last, the nearest value holds.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    Vec4 sample = after == keys.begin() ? after->value : after[-1].value;
    if (after != keys.begin() && after != keys.end()) {
        sample =
            LerpUnclamped(sample, after->value, Ease(after->easing, InverseLerp(after[-1].time, after->time, time)));
    }
    if (axis) {
        value[*axis] = sample.x;
    } else {
        value = sample;
    }
}

} // namespace Engine
