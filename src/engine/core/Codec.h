#pragma once

#include "engine/core/Data.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"

#include <array>
#include <limits>
#include <map>

namespace Engine {

class SceneObject;

struct ReadContext {
    /// True for a designer's YAML, which is checked strictly; false for JSON.
    bool isAsset = false;
    /// True for JSON that the game wrote itself, such as a save, whose numbers are read forgivingly (see
    /// Detail::ReadInteger and Detail::ReadFinite). Shipped tables and what comes from outside are read strictly, as
    /// assets are.
    bool isStored = false;
    /// While a component is filled: its object, from which references start.
    SceneObject* object = nullptr;
    /// Where the value lies, for the log: the context of what holds it, and its key or its index there.
    const ReadContext* outer = nullptr;
    std::string_view key;
    std::size_t index = 0;

    ReadContext Member(std::string_view name) const;
    ReadContext Item(std::size_t position) const;
    /// The keys from the document's root, such as "model.PlayerModel.Inventory.inventory[2].RemainingUses".
    std::string Path() const;
};

/// How a type is read from Data and, unless only assets hold it, written back. Specialise it for a new kind of field;
/// a type can also offer `static T FromData(const Data&)` and `Data ToData() const`.
template <class T>
struct Codec;

/// Null keeps the value as it is.
template <class T>
void ReadValue(const Data& data, T& value, const ReadContext& context) {
    if (data.IsNull()) {
        return;
    }
    if constexpr (requires { value = T::FromData(data); }) {
        value = T::FromData(data);
    } else {
        Codec<T>::Read(data, value, context);
    }
}

template <class T>
Data WriteValue(T& value) {
    if constexpr (requires { value.ToData(); }) {
        return value.ToData();
    } else if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        throw InvalidOperation("A field of this type cannot be written.");
    }
}

namespace Detail {
/// A whole number within least..most. In stored JSON one beyond them comes back as the nearest of the two, and
/// anything that is no number leaves the current value; either is logged under its key. Anywhere else both throw.
std::int64_t ReadInteger(const Data& data, std::int64_t least, std::int64_t most, std::int64_t current,
                         const ReadContext& context);

/// A number no further than most from zero. In stored JSON one beyond it, endless or not, and anything that is no
/// number leave the current value, and are logged under their keys unless they are that value; anywhere else both
/// throw.
double ReadFinite(const Data& data, double current, double most, const ReadContext& context);

template <std::integral T>
inline constexpr std::int64_t LeastOf = std::is_signed_v<T> ? std::int64_t{std::numeric_limits<T>::min()} : 0;
template <std::integral T>
inline constexpr std::int64_t MostOf = std::in_range<std::int64_t>(std::numeric_limits<T>::max())
                                           ? static_cast<std::int64_t>(std::numeric_limits<T>::max())
                                           : std::numeric_limits<std::int64_t>::max();

/// The double with the float's shortest decimal form, so that 0.1f is stored as 0.1.
double Widen(float value);
/// One number for all components, or a list of them; components beyond the list keep their values.
void ReadComponents(const Data& data, float* components, int count);
Data WriteComponents(const float* components, int count);
} // namespace Detail

template <>
struct Codec<Data> {
    static void Read(const Data& data, Data& value, const ReadContext&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Data& data, bool& value, const ReadContext&) { value = data.AsBool(); }
    static Data Write(bool value) { return Data(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context) {
        value = static_cast<T>(Detail::ReadInteger(data, Detail::LeastOf<T>, Detail::MostOf<T>,
                                                   static_cast<std::int64_t>(value), context));
    }
    static Data Write(T value) { return Data(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<float> {
    static void Read(const Data& data, float& value, const ReadContext& context) {
        value = static_cast<float>(Detail::ReadFinite(data, value, std::numeric_limits<float>::max(), context));
    }
    static Data Write(float value) { return Data(Detail::Widen(value)); }
};

template <>
struct Codec<double> {
    static void Read(const Data& data, double& value, const ReadContext& context) {
        value = Detail::ReadFinite(data, value, std::numeric_limits<double>::max(), context);
    }
    static Data Write(double value) { return Data(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const Data& data, std::string& value, const ReadContext&) { value = data.AsText(); }
    static Data Write(const std::string& value) { return Data(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context) {
        if constexpr (NamedEnum<T>) {
            if (const auto named = data.IsText() ? ParseEnum<T>(data.AsText()) : std::nullopt) {
                value = *named;
                return;
            }
        }
        using Integer = std::underlying_type_t<T>;
        value = static_cast<T>(Detail::ReadInteger(data, Detail::LeastOf<Integer>, Detail::MostOf<Integer>,
                                                   static_cast<std::int64_t>(value), context));
    }
    static Data Write(T value) { return Data(static_cast<std::int64_t>(value)); }
};

template <glm::length_t Count, class Scalar>
struct Codec<glm::vec<Count, Scalar>> {
    static void Read(const Data& data, glm::vec<Count, Scalar>& value, const ReadContext&) {
        glm::vec<Count, float> components(value);
        Detail::ReadComponents(data, &components.x, Count);
        value = components;
    }
    static Data Write(glm::vec<Count, float> value) { return Detail::WriteComponents(&value.x, Count); }
};

template <>
struct Codec<Color> {
    static void Read(const Data& data, Color& value, const ReadContext&) { value = Color::Parse(data.AsText()); }
};

template <>
struct Codec<DateTime> {
    static void Read(const Data& data, DateTime& value, const ReadContext& context) {
        constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
        value = DateTime::FromBinary(Detail::ReadInteger(data, Least, Most, value.ToBinary(), context));
    }
    static Data Write(DateTime value) { return Data(value.ToBinary()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const ReadContext& context) {
        ReadValue(data, value ? *value : value.emplace(), context);
    }
    static Data Write(std::optional<T>& value) { return value ? WriteValue(*value) : Data(); }
};

/// std::shared_ptr and std::unique_ptr, for records that need a stable address.
template <class T>
    requires requires(T pointer) { pointer.reset(new typename T::element_type); }
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context) {
        if (!value) {
            value = std::make_unique<typename T::element_type>();
        }
        ReadValue(data, *value, context);
    }
    static Data Write(T& value) { return value ? WriteValue(*value) : Data(); }
};

/// std::vector, std::deque and std::list. Null items are dropped, so a list of pointers never holds an empty one.
template <class T>
    requires requires(T list) { list.emplace_back(); }
struct Codec<T> {
    static void Read(const Data& data, T& list, const ReadContext& context) {
        list.clear();
        for (std::size_t index = 0; const Data& item : data.AsList()) {
            if (!item.IsNull()) {
                typename T::value_type value{};
                ReadValue(item, value, context.Item(index));
                list.push_back(std::move(value));
            }
            ++index;
        }
    }

    static Data Write(T& list) {
        Data::List items;
        items.reserve(list.size());
        for (auto&& item : list) {
            if constexpr (std::same_as<typename T::value_type, bool>) {
                items.emplace_back(static_cast<bool>(item));
            } else {
                items.push_back(WriteValue(item));
            }
        }
        return Data(std::move(items));
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(const Data& data, std::array<T, Count>& array, const ReadContext& context) {
        if (data.AsList().size() != Count) {
            data.Fail("expected a list of " + std::to_string(Count));
        }
        for (std::size_t index = 0; index < Count; ++index) {
            ReadValue(data.AsList()[index], array[index], context.Item(index));
        }
    }

    static Data Write(std::array<T, Count>& array) {
        Data::List items;
        for (T& item : array) {
            items.push_back(WriteValue(item));
        }
        return Data(std::move(items));
    }
};

/// The keys are anything that can be read from a text; only text keys can be written.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(const Data& data, std::map<Key, T, Compare>& map, const ReadContext& context) {
        map.clear();
        for (const auto& [name, member] : data.AsMap()) {
            Key key{};
            ReadValue(Data(name).At(member.Where()), key, context);
            ReadValue(member, map[key], context.Member(name));
        }
    }

    static Data Write(std::map<Key, T, Compare>& map)
        requires std::same_as<Key, std::string>
    {
        Data::Map members;
        for (auto& [key, value] : map) {
            members.emplace_back(key, WriteValue(value));
        }
        return Data(std::move(members));
    }
};

} // namespace Engine
