#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The translation tables of assets/Terms and the language that the player reads. A term may be given with or without
/// its "Main/" prefix.
namespace Engine::Localization {

/// The text in the current language. A missing term logs an error and yields the term itself.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);

std::vector<std::string> LanguageCodes();
/// The language's name in that language; empty for a code that is not offered.
std::string LanguageName(std::string_view code);
/// The offered language that suits the device best.
std::string DeviceLanguageCode();

const std::string& CurrentLanguageCode();
/// A regional code ("es-MX") selects its language, and an unknown one the first language.
void SetCurrentLanguageCode(std::string_view code);
/// Reads the tables again at the next lookup.
void RefreshSources();

/// One "file:line: problem" for each term that is defined twice, lacks a language or whose languages disagree on
/// their {0} arguments.
std::vector<std::string> FindProblems();

} // namespace Engine::Localization
