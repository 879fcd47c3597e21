#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Engine {

/// A 64-bit summary of whatever is added to it, for telling whether something drawn is as it was. Two different
/// inputs give the same one about once in 2^64.
class Fingerprint {
public:
    /// Each step takes the summary so far and the word one for one, so that inputs that differ in one word never
    /// give the same summary; the words are spread over all its bits once, at the end.
    void Add(std::uint64_t word) {
        value = (value ^ word) * 0x9E37'79B9'7F4A'7C15u;
        value ^= value >> 32;
    }
    /// The bits of each value, so that 0 and -0, or two NaNs, differ as their bits do.
    template <typename T>
    void AddBits(const T& item) {
        // For vectors, matrices and the like, which hold their numbers with no padding, whose bytes would mean nothing.
        static_assert(std::is_standard_layout_v<T> && sizeof(T) % sizeof(float) == 0);
        const auto bytes = std::as_bytes(std::span(&item, 1));
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at, sizeof(word));
            Add(word);
        }
        if (at < bytes.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, bytes.size() - at);
            Add(word ^ std::uint64_t{bytes.size() - at} << 56);
        }
    }
    /// Never 0, which stands for nothing.
    std::uint64_t Value() const { return Mix(value) | 1; }

private:
    static std::uint64_t Mix(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xBF58'476D'1CE4'E5B9u;
        x ^= x >> 27;
        x *= 0x94D0'49BB'1331'11EBu;
        return x ^ (x >> 31);
    }

    std::uint64_t value = 0x9E37'79B9'7F4A'7C15u;
};

} // namespace Engine
