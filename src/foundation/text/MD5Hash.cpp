#include "foundation/text/MD5Hash.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "The algorithm's words are little-endian.");

using Digest = std::array<std::uint32_t, 4>;
using Block = std::array<std::uint32_t, 16>;

/// The four rounds of RFC 1321, with its names.
void Absorb(Digest& digest, const Block& block) {
    static constexpr int Shifts[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = digest;
    for (std::size_t step = 0; step < 64; ++step) {
        const std::size_t round = step / 16;
        const std::array mixes{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::array words{step, 5 * step + 1, 3 * step + 5, 7 * step};
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + block[words[round] % block.size()];
        a = std::exchange(d, std::exchange(c, b));
        b += std::rotl(sum, Shifts[round][step % 4]);
    }
    digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d};
}

std::string ToBase64(const Digest& digest) {
    constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // One spare byte, because the last letter has only two bits of the digest.
    std::array<std::uint8_t, sizeof(Digest) + 1> bytes{};
    std::memcpy(bytes.data(), digest.data(), sizeof(Digest));

    std::string text;
    for (std::size_t bit = 0; bit < sizeof(Digest) * 8; bit += 6) {
        const unsigned pair = bytes[bit / 8] << 8 | bytes[bit / 8 + 1];
        text += Letters[(pair >> (10 - bit % 8)) % Letters.size()];
    }
    return text + "==";
}

} // namespace

std::string MD5Hash::ComputeHash(std::string_view bytes) {
    const std::uint64_t bitCount = bytes.size() * 8;
    std::string padded = std::string(bytes) + '\x80';
    padded.resize((padded.size() + sizeof(bitCount) + sizeof(Block) - 1) / sizeof(Block) * sizeof(Block));
    std::memcpy(&padded[padded.size() - sizeof(bitCount)], &bitCount, sizeof(bitCount));

    Digest digest{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t offset = 0; offset < padded.size(); offset += sizeof(Block)) {
        Block block{};
        std::memcpy(block.data(), &padded[offset], sizeof(Block));
        Absorb(digest, block);
    }
    return ToBase64(digest);
}
