#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

/// Rich-text tags, as the text renderer reads them, and cutting to length.
namespace StringExtensions {

std::string ToBold(std::string_view value);
std::string ToItalic(std::string_view value);
std::string ToSize(std::string_view value, int size);
std::string ToColor(std::string_view value, const Engine::Color& color);

/// The first `limit` UTF-16 units of a UTF-8 text, which is how services count; a character is never split.
std::string Truncate(std::string_view value, int limit);
/// Each occurrence of `from`, left to right, becomes `to`.
std::string ReplaceAll(std::string_view value, std::string_view from, std::string_view to);

/// Only ASCII letters count as having a case, which is enough for ids.
bool StartsWithIgnoreCase(std::string_view value, std::string_view prefix);

} // namespace StringExtensions

/// Turns identifiers and typeset texts into what a label shows.
namespace StringUtils {

/// "LootBoxItem" becomes "Loot Box Item".
std::string ToTitleCase(std::string_view text);
/// "LootBoxItem" becomes "Loot box item".
std::string ToSentenceCase(std::string_view text);
/// Puts each word on a line of its own.
std::string ToLineCase(std::string_view text);
/// Rounds to a whole number and writes "+5", "-3" or "0".
std::string ToSignedNumber(double value);
/// Replaces typographic quotation marks and ellipses with plain characters, one for one.
std::string SanitizeQuotes(std::string_view text);

} // namespace StringUtils
