#include "engine/core/Curve.h"

#include "engine/core/Codec.h"

#include <numbers>

namespace Engine {
namespace {

float BackIn(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}

float ElasticOut(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 20 * std::numbers::pi_v<float> / 3);
}

/// A fall and three ever lower bounces.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

constexpr std::pair<std::string_view, float (*)(float)> Easings[] = {
    {"linear", [](float t) { return t; }},
    {"easeIn", [](float t) { return t * t; }},
    {"easeOut", [](float t) { return t * (2 - t); }},
    {"easeInOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"backIn", BackIn},
    {"backOut", [](float t) { return 1 - BackIn(1 - t); }},
    {"elasticOut", ElasticOut},
    {"bounceOut", BounceOut},
    {"step", [](float t) { return std::floor(t); }},
};

} // namespace

Curve Curve::FromData(const Data& data) {
    Curve curve;
    if (data.IsList()) {
        ReadValue(data, curve.keys, {});
        if (std::ranges::adjacent_find(curve.keys, std::greater_equal(), &Vec2::x) != curve.keys.end()) {
            data.Fail("a curve's keys must go from left to right");
        }
        return curve;
    }
    for (const auto& [name, easing] : Easings) {
        if (data.IsText() && data.AsText() == name) {
            curve.easing = easing;
            return curve;
        }
    }
    return Curve({{0, data.AsFloat()}});
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) {
        return easing ? easing(Clamp01(x)) : Clamp01(x);
    }
    const auto next = std::ranges::upper_bound(keys, x, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().y : keys.back().y;
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Vec2 from = keys[index - 1];
    const float width = next->x - from.x;
    const float t = (x - from.x) / width;
    const float bend = (1 - t) * SlopeAt(index - 1) - t * SlopeAt(index);
    return from.y + (next->y - from.y) * t * t * (3 - 2 * t) + width * t * (1 - t) * bend;
}

/// The harmonic mean of the slopes on either side, and level at a peak, so that the curve never overshoots a key.
float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t key) {
        return (keys[key + 1].y - keys[key].y) / (keys[key + 1].x - keys[key].x);
    };
    const float before = slopeAfter(index > 0 ? index - 1 : 0);
    const float after = slopeAfter(std::min(index, keys.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Engine
