#pragma once

#include "engine/core/Codec.h"

#include <functional>

namespace Engine {

/// The visitor to which a type lists its fields, once, in `void Describe(Fields&)`. That one list reads and writes
/// JSON, fills a component or an asset from YAML, and tells clips what they may call and drive.
/// In JSON a missing key keeps its default and an unknown one is ignored; in YAML both are errors. In JSON that the
/// game stored itself, a whole number beyond what its field can hold is read as the nearest one that it can, and a
/// number that is not finite keeps the field's value.
class Fields {
public:
    /// Throws DataError when JSON does not fit, naming the keys that lead to the fault; a fault in YAML is logged,
    /// and the other fields are still read.
    static void Read(const Data& source, const ReadContext& context, const std::function<void(Fields&)>& describe);
    static Data Write(const std::function<void(Fields&)>& describe);
    /// What the description offers under a name, or an empty function.
    static std::function<void()> FindAction(std::string_view name, const std::function<void(Fields&)>& describe);
    static std::function<void(Vec4)> FindAnimated(std::string_view name, const std::function<void(Fields&)>& describe);
    /// The present value of the field of that name, if it is of a type that clips can drive.
    static std::optional<Vec4> FindSample(std::string_view name, const std::function<void(Fields&)>& describe);

    /// Before-save and after-load work goes at the start and the end of Describe(), under these.
    bool IsReading() const { return mode == Mode::Read; }
    bool IsWriting() const { return mode == Mode::Write; }
    /// Whether what is being read has a value under this key.
    bool Has(std::string_view name) const;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, &value, AccessTo<T>, true);
    }

    /// A field that YAML may leave out.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit(name, &value, AccessTo<T>, false);
    }

    /// A method that clip events and designer-bound buttons can call by name.
    template <class Owner, class Method>
    void Action(std::string_view name, Owner* owner, Method method) {
        if (mode == Mode::Find && name == wanted) {
            foundAction = [owner, method] { std::invoke(method, owner); };
        }
    }

    /// A property that clips can drive, through a setter of bool, float, Vec2, Vec3, Vec4 or Color.
    template <class Owner, class Base, class Value>
    void Animated(std::string_view name, Owner* owner, void (Base::*setter)(Value)) {
        if (mode == Mode::Find && name == wanted) {
            foundAnimated = [owner, setter](Vec4 sample) { (owner->*setter)(Narrow<std::decay_t<Value>>(sample)); };
        }
    }

private:
    enum class Mode { Read, Write, Find };

    struct Access {
        void (*read)(const Data&, void*, const ReadContext&);
        Data (*write)(void*);
        std::optional<Vec4> (*sample)(void*);
    };

    template <class T>
    static std::optional<Vec4> SampleOf(void* value) {
        if constexpr (std::same_as<T, Color>) {
            return static_cast<T*>(value)->ToVec4();
        } else if constexpr (std::same_as<T, float> || std::same_as<T, bool>) {
            return Vec4(*static_cast<T*>(value));
        } else if constexpr (std::same_as<T, Vec2>) {
            return Vec4(*static_cast<T*>(value), 0, 0);
        } else {
            return std::nullopt;
        }
    }

    template <class T>
    static constexpr Access AccessTo{[](const Data& data, void* value, const ReadContext& context) {
                                         ReadValue(data, *static_cast<T*>(value), context);
                                     },
                                     [](void* value) { return WriteValue(*static_cast<T*>(value)); }, SampleOf<T>};

    template <class T>
    static T Narrow(Vec4 sample) {
        if constexpr (std::same_as<T, Color>) {
            return {sample.r, sample.g, sample.b, sample.a};
        } else if constexpr (std::same_as<T, bool>) {
            return sample.x >= 1;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(sample.x);
        } else {
            return T(sample);
        }
    }

    explicit Fields(Mode newMode) : mode(newMode) {}
    static Fields Find(std::string_view name, const std::function<void(Fields&)>& describe);
    void Visit(std::string_view name, void* value, const Access& access, bool isRequired);
    void ReadField(std::string_view name, void* value, const Access& access, bool isRequired);

    Mode mode;
    const Data* source = nullptr;
    const ReadContext* context = nullptr;
    std::vector<bool> isKeyKnown;
    Data::Map written;
    std::string_view wanted;
    std::function<void()> foundAction;
    std::function<void(Vec4)> foundAnimated;
    std::optional<Vec4> foundSample;
};

/// Records, and anything else with a public Describe().
template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context) {
        // An id or a version may be written in its text form.
        if constexpr (requires { value = T::Parse(data.AsText()); }) {
            if (data.IsText()) {
                value = T::Parse(data.AsText());
                return;
            }
        }
        Fields::Read(data, context, [&value](Fields& fields) { value.Describe(fields); });
    }

    static Data Write(T& value) {
        return Fields::Write([&value](Fields& fields) { value.Describe(fields); });
    }
};

template <class T>
std::string ToJson(const T& value, bool minify = true) {
    // One Describe() serves both directions, so it cannot be const.
    return WriteValue(const_cast<T&>(value)).ToJson(minify);
}

/// Reads over what the value holds already. Throws DataError. Whoever opens a file that the game wrote itself passes
/// `{.isStored = true}`; anything else, a shipped table or a remote value, is read strictly.
template <class T>
void FromJson(std::string_view json, T& value, const ReadContext& context = {}) {
    ReadValue(context.isStored ? Data::FromStoredJson(json) : Data::FromJson(json), value, context);
}

template <class T>
T FromJson(std::string_view json, const ReadContext& context = {}) {
    T value{};
    FromJson(json, value, context);
    return value;
}

} // namespace Engine
