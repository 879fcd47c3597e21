#include "engine/text/LineBreaks.h"

#include "engine/core/Log.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace Engine {
namespace {

/// The object replacement character, which stands for an inline sprite.
constexpr char32_t PictureCode = 0xFFFC;

bool IsLetterOrDigit(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// The game writes its counts with a space between groups of thousands, as "1 500", which must not come apart.
bool SplitsThousands(std::u32string_view text, std::size_t index) {
    if (index < 2 || text[index - 1] != ' ' || !IsDigit(text[index - 2])) {
        return false;
    }
    std::size_t digits = 0;
    while (index + digits < text.size() && IsDigit(text[index + digits])) {
        ++digits;
    }
    return digits == 3;
}

bool IsIdeograph(char32_t code) {
    return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF);
}

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

bool IsKana(char32_t code) {
    return IsHiragana(code) || IsKatakana(code);
}

/// The dictionary knows words in their plain forms and splits others, as 見|つけた, 減|らない or 満|タン. Kana right
/// after a kanji belong to its word, a particle stays with the word in katakana before it, and the polite お and ご
/// with the word after them.
bool EndsWord(char32_t last, char32_t next) {
    if (IsIdeograph(last)) {
        return !IsKana(next);
    }
    if (IsKatakana(last)) {
        return !IsHiragana(next);
    }
    return !((last == U'お' || last == U'ご') && IsIdeograph(next));
}

/// Where the rules allow a break that reads badly in a game: a unit such as "/s" or "km/h" keeps its slash, and a
/// number keeps the counter that follows it, as in 3回.
bool KeepsTogether(char32_t beforeLast, char32_t last, char32_t next) {
    if (last == '/') {
        return IsLetterOrDigit(beforeLast) && IsLetterOrDigit(next);
    }
    return IsDigit(last) && IsIdeograph(next);
}

/// ICU's rules without a locale are the strict ones, which every language that the game speaks can share. Its word
/// rules find the words of Japanese in a dictionary.
class Breakers {
public:
    Breakers() {
        UErrorCode status = U_ZERO_ERROR;
        lines.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error("Text breaks at spaces alone: the line breaking rules cannot be read ({}).",
                       u_errorName(status));
            lines.reset();
            words.reset();
        }
    }

    std::vector<LineStart> Find(std::u32string_view text) {
        std::vector<LineStart> starts(text.size(), LineStart::Never);
        if (!lines) {
            for (std::size_t index = 1; index < text.size(); ++index) {
                if (text[index - 1] == ' ' && text[index] != ' ') {
                    starts[index] = LineStart::BetweenWords;
                }
            }
            return starts;
        }

        units.remove();
        characterAt.clear();
        for (std::size_t index = 0; index < text.size(); ++index) {
            // An inline sprite, such as a coin before its price, breaks as a letter does and stays with its number.
            units.append(static_cast<UChar32>(text[index] == PictureCode ? U'A' : text[index]));
            characterAt.resize(units.length(), index);
        }
        characterAt.push_back(text.size());

        const auto boundaries = [&](icu::BreakIterator& iterator, auto&& found) {
            iterator.setText(units);
            for (std::int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next()) {
                if (const std::size_t index = characterAt[unit]; index > 0 && index < text.size()) {
                    found(index);
                }
            }
        };
        boundaries(*lines, [&](std::size_t index) {
            const char32_t beforeLast = index >= 2 ? text[index - 2] : 0;
            if (!KeepsTogether(beforeLast, text[index - 1], text[index]) && !SplitsThousands(text, index)) {
                starts[index] = LineStart::InsideWord;
            }
        });
        boundaries(*words, [&](std::size_t index) {
            if (starts[index] == LineStart::InsideWord && EndsWord(text[index - 1], text[index])) {
                starts[index] = LineStart::BetweenWords;
            }
        });
        return starts;
    }

private:
    std::unique_ptr<icu::BreakIterator> lines;
    std::unique_ptr<icu::BreakIterator> words;
    /// A UTF-16 copy of the text, which the iterators refer to, and the character at the start of each code unit.
    icu::UnicodeString units;
    std::vector<std::size_t> characterAt;
};

} // namespace

std::vector<LineStart> FindLineStarts(std::u32string_view text) {
    thread_local Breakers breakers;
    return breakers.Find(text);
}

} // namespace Engine
