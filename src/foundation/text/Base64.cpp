#include "foundation/text/Base64.h"

#include "engine/core/Errors.h"

namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += Alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    if (bitCount > 0) {
        text += Alphabet[bits << (6 - bitCount) & 63];
    }
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string Base64::Decode(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(Alphabet) != std::string_view::npos) {
        throw Engine::DataError("The text is not Base64.");
    }
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        bits = bits << 6 | Alphabet.find(digit);
        if (bitCount += 6; bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}
