/*
 * Looks up texts by term and language in tables that are read from the YAML files under Terms at
 * the first lookup and kept until RefreshSources drops them. The language is settled just as late:
 * the first question for it asks the device, and NearestOffered narrows a requested code to one
 * that the language list offers. Tables and language are globals without a lock, so callers must
 * take turns. FindProblems checks the same tables against the language list.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"

#include <set>

namespace Engine::Localization {
namespace {

struct Tables {
    // Keys carry no "Main/" prefix. The transparent comparison lets a lookup take a string_view
    // without building a string.
    std::map<std::string, Data, std::less<>> terms;
    std::vector<std::string> duplicates;
};

// Empty until the first lookup and again after RefreshSources, which ends every reference into the
// tables.
std::optional<Tables> tables;
// Empty while no language is chosen; otherwise a code that NearestOffered returned. It outlives
// RefreshSources.
std::string currentCode;

std::string_view WithoutPrefix(std::string_view term) {
    constexpr std::string_view prefix = "Main/";
    return term.starts_with(prefix) ? term.substr(prefix.size()) : term;
}

std::string PlaceOf(const Data& data) {
    return fmt::format("{}:{}", data.Where().file ? data.Where().file : "?", data.Where().line);
}

// The tables exist before the first file is read, so what a file added before an error stays, and
// later lookups do not read the files again.
const Tables& LoadedTables() {
    if (!tables) {
        tables.emplace();
        for (const std::string& path : Assets::List("Terms", ".yaml")) {
            Guard("terms", [&path] {
                for (const auto& [term, texts] : Assets::ReadYaml(path)->AsMap()) {
                    // The first definition wins. "Main/Play" and "Play" share a key, so the second
                    // of them is only noted as a duplicate.
                    const auto [first, isNew] = tables->terms.emplace(WithoutPrefix(term), texts);
                    if (!isNew) {
                        tables->duplicates.push_back(fmt::format("{}: the term {} is already defined at {}",
                                                                 PlaceOf(texts), term, PlaceOf(first->second)));
                    }
                }
            });
        }
    }
    return *tables;
}

// Throws rather than return an empty map, which is why callers may use front() unchecked.
const Data::Map& Languages() {
    const Data* languages = Assets::ReadYaml("Languages");
    if (!languages || languages->AsMap().empty()) {
        throw DataError("Languages.yaml lists no language.");
    }
    return languages->AsMap();
}

// Tries the whole code, then what precedes its first '-' or '_': "es-MX" is tried as "es-MX", then
// "es". With neither offered, the first language is taken.
std::string NearestOffered(std::string_view code) {
    for (const std::string_view wanted : {code, code.substr(0, code.find_first_of("-_"))}) {
        if (!LanguageName(wanted).empty()) {
            return std::string(wanted);
        }
    }
    return Languages().front().first;
}

// Null both when the language is missing and when its value is not a text.
const std::string* TextIn(const Data& texts, std::string_view code) {
    const Data* text = texts.Find(code);
    return text && text->IsText() ? &text->AsText() : nullptr;
}

// Collects the digit right after each '{', so "{0:N2}" counts as 0. Being a set, it ignores order
// and repetition: "{1} {0} {0}" matches "{0} {1}".
std::set<char> ArgumentsOf(std::string_view text) {
    std::set<char> arguments;
    for (std::size_t index = 1; index < text.size(); ++index) {
        if (text[index - 1] == '{' && text[index] >= '0' && text[index] <= '9') {
            arguments.insert(text[index]);
        }
    }
    return arguments;
}

} // namespace

std::string Translate(std::string_view term) {
    const auto& terms = LoadedTables().terms;
    const auto found = terms.find(WithoutPrefix(term));
    if (const std::string* text = found == terms.end() ? nullptr : TextIn(found->second, CurrentLanguageCode())) {
        return *text;
    }
    Log::Error("The term {} has no translation in '{}'.", term, CurrentLanguageCode());
    return std::string(term);
}

bool HasTerm(std::string_view term) {
    return LoadedTables().terms.contains(WithoutPrefix(term));
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const auto& [code, name] : Languages()) {
        codes.push_back(code);
    }
    return codes;
}

std::string LanguageName(std::string_view code) {
    const auto found = std::ranges::find(Languages(), code, &Data::Map::value_type::first);
    return found == Languages().end() ? std::string() : found->second.AsText();
}

std::string DeviceLanguageCode() {
    return NearestOffered(Device::LanguageCode());
}

const std::string& CurrentLanguageCode() {
    // Once SetCurrentLanguageCode has run, the device is no longer asked.
    if (currentCode.empty()) {
        currentCode = DeviceLanguageCode();
    }
    return currentCode;
}

void SetCurrentLanguageCode(std::string_view code) {
    currentCode = NearestOffered(code);
}

void RefreshSources() {
    tables.reset();
}

std::vector<std::string> FindProblems() {
    std::vector<std::string> problems = LoadedTables().duplicates;
    const std::vector<std::string> codes = LanguageCodes();
    for (const auto& [term, texts] : LoadedTables().terms) {
        const auto report = [&](std::string_view problem, std::string_view code) {
            problems.push_back(fmt::format("{}: the term {} {} '{}'", PlaceOf(texts), term, problem, code));
        };
        // The first language is the yardstick for arguments. Where it lacks the term, arguments
        // are not compared, and only the gap is reported.
        const std::string* reference = TextIn(texts, codes.front());
        for (const std::string& code : codes) {
            if (const std::string* text = TextIn(texts, code); !text) {
                report("is missing from", code);
            } else if (reference && ArgumentsOf(*text) != ArgumentsOf(*reference)) {
                report("has other arguments in", code);
            }
        }
        // A comma in an unquoted text ends it early, and the rest reads as a key.
        for (const auto& [code, text] : texts.IsMap() ? texts.AsMap() : Data::Map{}) {
            // For example, {en: Yes, sir} holds the keys "en" and "sir".
            if (std::ranges::find(codes, code) == codes.end()) {
                report("needs quotes, or names the unknown language", code);
            }
        }
    }
    return problems;
}

} // namespace Engine::Localization
