/*
 * Keeps an item's properties in a small list that is searched by key, and turns each value into a
 * tagged text and back for the save. The tag picks the parser on loading, so a value returns as
 * the same type that was stored. A property that fails to parse is logged and skipped.
 */
#include "inventory/CustomProperties.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "leaders/SkillUpgradeInfo.h"

namespace {

using Value = CustomProperties::Value;
using SkillList = std::shared_ptr<SkillUpgradeInfoList>;

constexpr char TypeSeparator = '|';

template <class Integer>
Value ParseInteger(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number that fits the type: "3x" stops before the end and is
    // refused, as is 3000000000 for 32 bits.
    if (error != std::errc{} || end != text.end()) {
        throw std::invalid_argument("not a whole number");
    }
    return number;
}

Value ParseFlag(std::string_view text) {
    if (text != "True" && text != "False") {
        throw std::invalid_argument("neither True nor False");
    }
    return text == "True";
}

struct SavedType {
    std::string_view name;
    Value (*parse)(std::string_view text);
};

/// In the order of the variant's alternatives. The names are part of the save format.
constexpr std::array<SavedType, std::variant_size_v<Value>> SavedTypes{{
    {"System.Int32", ParseInteger<std::int32_t>},
    {"System.Int64", ParseInteger<std::int64_t>},
    {"System.Boolean", ParseFlag},
    {"System.String", [](std::string_view text) -> Value { return std::string(text); }},
    {"HangarId", [](std::string_view text) -> Value { return HangarId(text); }},
    {"SkillUpgradeInfoList",
     [](std::string_view text) -> Value {
         return std::make_shared<SkillUpgradeInfoList>(
             Engine::FromJson<SkillUpgradeInfoList>(text, {.isStored = true}));
     }},
}};

// Flags need their own overload, because fmt would write "true", which ParseFlag refuses.
struct ValueText {
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const SkillList& skills) const { return Engine::ToJson(skills); }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

std::string ToSavedText(const Value& value) {
    // The variant's index finds the tag, so a 32-bit 3 has index 0 and becomes "System.Int32|3". A
    // new alternative needs its entry at the same place in the table.
    return fmt::format("{}{}{}", SavedTypes[value.index()].name, TypeSeparator, std::visit(ValueText{}, value));
}

/// The type ends at the first bar, and all that follows is the value, whole: a text or a record's JSON may hold a bar
/// itself, and cut at it, it would come back other than it was saved, or not at all.
Value FromSavedText(std::string_view text) {
    const std::size_t separator = text.find(TypeSeparator);
    const auto type = std::ranges::find(SavedTypes, text.substr(0, separator), &SavedType::name);
    // Without a bar the whole text was compared as a type name, so even a text that is just
    // "HangarId" must be refused here.
    if (separator == std::string_view::npos || type == SavedTypes.end()) {
        throw std::invalid_argument("unknown type");
    }
    return type->parse(text.substr(separator + 1));
}

} // namespace

void CustomProperties::Set(std::string_view key, Value value) {
    // A known key keeps its place in the list and only its value changes.
    if (const auto known = std::ranges::find(entries, key, &Entry::key); known != entries.end()) {
        known->value = std::move(value);
    } else {
        entries.push_back({std::string(key), std::move(value)});
    }
}

void CustomProperties::Remove(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

void CustomProperties::Describe(Engine::Fields& fields) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // The same two field calls serve both directions: on writing the lists are filled before them,
    // on reading they are taken apart after them.
    if (fields.IsWriting()) {
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(ToSavedText(value));
        }
    }

    fields("customPropKeys", keys);
    fields("customPropValues", values);

    if (fields.IsReading()) {
        entries.clear();
        // The lists are paired by index, so a surplus entry in the longer one is ignored. Should a
        // key occur twice, the later readable value wins.
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            // One unreadable property must not cost the player the whole save.
            try {
                Set(keys[index], FromSavedText(values[index]));
            } catch (const std::exception& error) {
                Engine::Log::Error("Skipped the item property {} = {}: {}", keys[index], values[index], error.what());
            }
        }
    }
}

const CustomProperties::Value* CustomProperties::Find(std::string_view key) const {
    // The result points into the list, so it must not be kept across a Set that adds a key or a
    // Remove.
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found != entries.end() ? &found->value : nullptr;
}
