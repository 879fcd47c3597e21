/*
 * Fills patterns such as "{0:N2}" with arguments. FormatList() splits the pattern into plain text
 * and slots, ToString() turns the argument into text by its type, and Show() picks the layout from
 * the style. Numbers become a string of decimal digits first, and the layouts round and shift
 * those digits, halves away from zero, instead of computing with the binary value.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Reads the leading digits and ignores what follows, so "0:N2" gives 0. Where no number leads, or
// it does not fit an int, from_chars leaves the fallback as it is.
int ReadCount(std::string_view text, int fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

/// A number as its decimal digits, so that rounding sees what a person would: 0.digits times ten to the `point`.
class Decimal {
public:
    explicit Decimal(std::int64_t integer) : digits(std::to_string(integer)), isNegative(integer < 0) {
        // Erases one character, the minus sign, or none. Working on the text avoids negating the
        // lowest integer, which would overflow.
        digits.erase(0, isNegative);
        point = static_cast<int>(digits.size());
    }

    Decimal(double number, int significant) : isNegative(number < 0), precision(significant) {
        // 1234.5 with 15 significant digits gives "1.23450000000000e+03": the digits without their
        // dot, and a point of 3 + 1 = 4.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significant - 1);
        const std::size_t exponent = scientific.find('e');
        digits = scientific.substr(0, exponent).erase(1, 1);
        point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    std::string General() const {
        // 0.00001 has a point of -4 and is still written out; 0.000001 has -5 and becomes "1E-06".
        if (point > precision || point < -4) {
            Decimal mantissa = *this;
            mantissa.point = 1;
            return fmt::format("{}E{:+03}", mantissa.Fixed(1, 0, precision, false), point - 1);
        }
        // Five decimals beyond the precision leave room for the four zeros that may stand before
        // the first digit.
        return Fixed(1, 0, precision + 5, false);
    }

    Decimal Percent() const {
        Decimal scaled = *this;
        // Moving the point multiplies by 100 without any rounding error.
        scaled.point += 2;
        return scaled;
    }

    std::string Fixed(int wholeDigits, int minDecimals, int maxDecimals, bool isGrouped) const {
        Decimal rounded = *this;
        rounded.Round(maxDecimals);

        std::string whole = rounded.Digits(0, rounded.point);
        // A number below 1 leaves nothing here, and the padding then decides between "0.5" and
        // ".5".
        whole.erase(0, whole.find_first_not_of('0'));
        whole.insert(0, static_cast<std::size_t>(std::max(0, wholeDigits - static_cast<int>(whole.size()))), '0');
        // Commas go in from the right, so that those already placed do not shift the next
        // position: 1234567 takes one at 4, then one at 1.
        for (int at = static_cast<int>(whole.size()) - 3; isGrouped && at > 0; at -= 3) {
            whole.insert(static_cast<std::size_t>(at), 1, ',');
        }

        std::string decimals = rounded.Digits(rounded.point, rounded.point + maxDecimals);
        while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0') {
            decimals.pop_back();
        }
        // Looks at the rounded digits, so that -0.001 with two decimals shows as "0.00" without a
        // sign.
        const bool isZero = rounded.digits.find_first_not_of('0') == std::string::npos;
        return (isNegative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
    }

private:
    // The digits from one position up to, but not including, another. Positions outside the stored
    // ones read as 0, which supplies the zeros after the point in 0.005, whose point is -2.
    std::string Digits(int from, int to) const {
        std::string run;
        for (int index = from; index < to; ++index) {
            run += index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
        }
        return run;
    }

    void Round(int decimals) {
        const int kept = point + decimals;
        const bool goesUp = Digits(kept, kept + 1) >= "5";
        digits = Digits(0, kept);
        if (!goesUp) {
            return;
        }
        // Nines that carry are simply dropped, because Digits() reads missing places as 0: 1.296
        // to two decimals goes from "129" to "13", which is 1.30.
        while (!digits.empty() && digits.back() == '9') {
            digits.pop_back();
        }
        if (digits.empty()) {
            // The carry ran past the first digit, so the number gains a place: 9.995 to two
            // decimals becomes "1" with a point of 2, which is 10.00.
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string digits;
    int point = 0;
    bool isNegative;
    int precision = 19;
};

/// A picture such as "#,0.0#", with any text before and after it.
std::string FillPicture(const Decimal& number, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos || last < first) {
        throw std::invalid_argument(fmt::format("'{}' is not a number format.", picture));
    }
    const std::string_view places = picture.substr(first, last + 1 - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // Without a dot the whole part takes up all the places; the limit keeps substr from starting
    // past the end, which would throw.
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    // A 0 demands a digit and a # only allows one, so "#,0.0#" shows 1234.5 as "1,234.5".
    const auto zeros = [](std::string_view run) { return static_cast<int>(std::ranges::count(run, '0')); };
    // The percent sign itself stays in the text after the places.
    const Decimal shown = picture.ends_with('%') ? number.Percent() : number;
    return fmt::format("{}{}{}", picture.substr(0, first),
                       shown.Fixed(zeros(whole), zeros(decimals), static_cast<int>(decimals.size()),
                                   whole.find(',') != std::string_view::npos),
                       picture.substr(last + 1));
}

std::string Show(const Decimal& number, std::string_view style) {
    if (style.empty()) {
        return number.General();
    }
    const int count = ReadCount(style.substr(1), 2);
    // The letters count in either case, so a picture cannot begin with one of them.
    switch (std::toupper(style.front())) {
    case 'G': return number.General();
    // Here the count is the least number of whole digits, not of decimals: "D3" shows 7 as "007".
    case 'D': return number.Fixed(ReadCount(style.substr(1), 1), 0, 0, false);
    case 'F': return number.Fixed(1, count, count, false);
    case 'N': return number.Fixed(1, count, count, true);
    case 'P': return number.Percent().Fixed(1, count, count, true) + "%";
    default: return FillPicture(number, style);
    }
}

} // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else if constexpr (std::integral<T>) {
                return style.empty() ? std::to_string(held) : Show(Decimal(held), style);
            } else if (std::isfinite(held)) {
                // Fewer digits than the type can tell apart, so that 0.1 does not show its binary
                // remainder.
                return Show(Decimal(held, std::same_as<T, float> ? 7 : 15), style);
            } else {
                return std::isnan(held) ? "NaN" : held > 0 ? "Infinity" : "-Infinity";
            }
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        const bool isDoubled = at + 1 < pattern.size() && pattern[at + 1] == letter;
        if (letter != '{' || isDoubled) {
            text += letter;
            // Only a doubled brace is consumed as a pair; other repeated letters are copied one by
            // one. A single closing brace outside a slot is plain text.
            at += isDoubled && (letter == '{' || letter == '}');
            continue;
        }
        const std::size_t end = pattern.find('}', at);
        const std::string_view slot = pattern.substr(at + 1, end - at - 1);
        // The count ends at the colon, so the style does not disturb the index; an empty slot
        // gives -1 and is refused below.
        const int index = ReadCount(slot, -1);
        if (end == std::string_view::npos || index < 0 || index >= std::ssize(arguments)) {
            throw std::invalid_argument(fmt::format("The pattern '{}' does not fit its arguments.", pattern));
        }
        const std::size_t colon = slot.find(':');
        text += arguments[static_cast<std::size_t>(index)].ToString(colon == slot.npos ? "" : slot.substr(colon + 1));
        // The loop's own step then moves past the closing brace.
        at = end;
    }
    return text;
}

} // namespace Engine
