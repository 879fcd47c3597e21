/*
 * Draws numbers and points from one shared generator, which starts from system entropy until Seed
 * restarts it; each draw moves it on, so the order of calls decides what a seeded run gets.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <random>

namespace Engine::Random {
namespace {

// The standard distributions differ between libraries, so only the generator's raw bits are used.
std::mt19937_64 generator{std::random_device{}()};

} // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    // 24 bits fit a float exactly, so no draw is rounded before the division.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(generator() & Steps) / Steps;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened first, as the span between two ints can overflow an int. Range(-2, 3) has a count of
    // 5, remainders 0 to 4 and results -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

Vec3 InsideUnitSphere() {
    while (true) {
        // Points in the cube's corners are drawn again, so the number of draws varies from call to
        // call.
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::length(point) <= 1) {
            return point;
        }
    }
}

std::string NewGuid() {
    // Leaves the shared generator alone, so that asking for a GUID does not shift a seeded run.
    std::random_device entropy;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xffff, entropy() & 0xfff,
                       (entropy() & 0x3fff) | 0x8000, entropy() & 0xffff, entropy());
}

} // namespace Engine::Random
