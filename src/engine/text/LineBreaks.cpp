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

bool IsPolitePrefix(char32_t code) {
    return code == U'お' || code == U'ご';
}

/// The dictionary knows words in their plain forms and splits others, as 見|つけた, 減|らない or 満|タン. Kana right
/// after a kanji belong to its word, a particle stays with the word in katakana before it, and the polite お and ご
/// with the word in kanji after them, after a kanji too, as in 4時間お休み.
bool EndsWord(std::u32string_view text, std::size_t index) {
    const char32_t last = text[index - 1];
    const char32_t next = text[index];
    if (IsPolitePrefix(last) && IsIdeograph(next)) {
        return false;
    }
    if (IsPolitePrefix(next) && index + 1 < text.size() && IsIdeograph(text[index + 1])) {
        return true;
    }
    if (IsIdeograph(last)) {
        return !IsKana(next);
    }
    if (IsKatakana(last)) {
        return !IsHiragana(next);
    }
    return true;
}

/// The endings of verbs and adjectives in the pieces that the dictionary cuts them into, as in
/// 読み|込|め|ま|せん|で|した, the auxiliaries that follow them, and the particles; each between spaces. Helping verbs
/// such as いる, ある and ください begin words.
constexpr std::u32string_view Endings =
    U" ます ませ ません まし ました ましょう せん です でし でした でしょう だっ だった "
    U"した して する しよう すれ され させ させる せる れる られ られる おう "
    U"ない なく なかっ なかった たい たく たかっ しい よう って ちゃ ちゃう "
    U"てい てく てる てるよ たよ たね よね んで たら たり だり さい "
    U"から まで より だけ しか ほど など ので のに けど けれど ながら ても でも とか かな かも ";

/// Whether a word that the dictionary finds belongs to the word before it; `after` is the character that follows it. A
/// lone kana is a particle, an ending or a piece of a word that the dictionary does not know, unless it is the polite
/// お or ご, which begins the word after it; but not before the う of a verb's will, as in つなごう.
bool IsEnding(std::u32string_view word, char32_t after) {
    if (word.size() == 1) {
        return IsHiragana(word[0]) && (!IsPolitePrefix(word[0]) || after == U'う');
    }
    for (std::size_t at = Endings.find(word); at != std::u32string_view::npos; at = Endings.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (at > 0 && end < Endings.size() && Endings[at - 1] == ' ' && Endings[end] == ' ') {
            return true;
        }
    }
    return false;
}

/// What a particle or an ending may belong to, with nothing between them: a word in hiragana, a name in letters or a
/// number, or what closes a bracket. Kanji and katakana keep the kana after them by themselves.
bool TakesEnding(char32_t last) {
    return IsHiragana(last) || IsLetterOrDigit(last) ||
           std::u32string_view(U")）」』】").find(last) != std::u32string_view::npos;
}

/// The stem of a verb in the form that joins it to another verb ends in one kana of the i or e row, as in 読み込む,
/// 受け取る or 打ち上げる; the kana that are particles, as に, て and で, are left out.
bool JoinsVerbs(char32_t kana) {
    return std::u32string_view(U"いきぎしじちひびみりえけげせべめれ").find(kana) != std::u32string_view::npos;
}

/// Where a word that the dictionary finds begins only a part of a longer one: an ending after a word that ends in
/// hiragana, or the second verb of a compound after the first one's stem.
bool ContinuesWord(std::u32string_view text, std::size_t index, std::size_t wordEnd) {
    const char32_t last = text[index - 1];
    if (TakesEnding(last) && IsEnding(text.substr(index, wordEnd - index), wordEnd < text.size() ? text[wordEnd] : 0)) {
        return true;
    }
    return index >= 2 && IsIdeograph(text[index - 2]) && JoinsVerbs(last) && IsIdeograph(text[index]);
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
        wordStarts.clear();
        boundaries(*words, [&](std::size_t index) { wordStarts.push_back(index); });
        wordStarts.push_back(text.size());
        for (std::size_t word = 0; word + 1 < wordStarts.size(); ++word) {
            const std::size_t index = wordStarts[word];
            if (starts[index] == LineStart::InsideWord && EndsWord(text, index)) {
                starts[index] = ContinuesWord(text, index, wordStarts[word + 1]) ? LineStart::BetweenParts
                                                                                 : LineStart::BetweenWords;
            }
        }
        return starts;
    }

private:
    std::unique_ptr<icu::BreakIterator> lines;
    std::unique_ptr<icu::BreakIterator> words;
    /// A UTF-16 copy of the text, which the iterators refer to, and the character at the start of each code unit.
    icu::UnicodeString units;
    std::vector<std::size_t> characterAt;
    /// Where each word that the dictionary finds begins, and the end of the text.
    std::vector<std::size_t> wordStarts;
};

} // namespace

std::vector<LineStart> FindLineStarts(std::u32string_view text) {
    thread_local Breakers breakers;
    return breakers.Find(text);
}

} // namespace Engine
