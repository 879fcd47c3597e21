#pragma once

#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// The opaque part of a camera's world that has stood still for a while, drawn once with the sky behind it and kept,
/// colours and depths alike, so that a frame can start from a copy of it and draw only what moved. A software renderer
/// otherwise colours the whole still tower again for every frame.
///
/// Whatever it holds is known by a fingerprint of everything that sets its pixels: its mesh, its look, its matrix and
/// its tint. It holds a picture only while every one of them is drawn again as it was, from a view as it was; anything
/// that it holds moving, going or changing, or the view changing, lets the picture go, and it is drawn anew once the
/// view has stood still again for a few frames.
class StillWorld {
public:
    enum class Plan {
        /// Everything is drawn as ever.
        None,
        /// The marked items are in the kept picture, which the frame starts from.
        Reuse,
        /// The marked items are to be drawn into the kept picture first, with the sky behind them.
        Rebuild,
    };

    /// Frames that an item or the view must have stayed as they were before they are kept.
    static constexpr std::uint32_t SettledFrames = 12;

    /// Whether the renderer can copy a whole target of this use, samples and depth included.
    static bool CanKeep(RenderTarget::Use use);

    /// For each item of a frame's list its fingerprint, or 0 where it is not opaque and cannot be kept. `scene`
    /// stands for the view, the light, the fog, the sky and the target. Where `mayKeep` is false the frame draws
    /// everything, but still counts towards what has settled.
    Plan Choose(std::uint64_t scene, std::span<const std::uint64_t> fingerprints, bool mayKeep);
    /// The items, by their place in the list, that the kept picture holds or is to hold, as the last choice found.
    std::span<const std::uint32_t> KeptItems() const { return kept; }
    /// Whether the view has stood still long enough that the next frame would keep a picture.
    bool IsSettled() const { return sceneFrames >= SettledFrames && settledItems > 0; }
    /// Where the kept picture is, made for this size and use on first need.
    const RenderTarget& Picture(Vec2i size, RenderTarget::Use use);
    void Forget() { isHolding = false; }

private:
    struct Seen {
        std::uint64_t fingerprint;
        std::uint32_t frames;
    };
    struct Current {
        std::uint64_t fingerprint;
        std::uint32_t item;
    };

    std::uint64_t lastScene = 0;
    std::uint32_t sceneFrames = 0;
    std::size_t settledItems = 0;
    /// The last frame's items, by fingerprint, each with the frames for which it has been drawn as it is.
    std::vector<Seen> seen;
    std::vector<Seen> nextSeen;
    std::vector<Current> current;
    std::vector<std::uint32_t> kept;
    /// What the kept picture holds, by fingerprint, and the view it was drawn from.
    std::vector<std::uint64_t> held;
    std::uint64_t heldScene = 0;
    bool isHolding = false;
    std::unique_ptr<RenderTarget> picture;
};

} // namespace Engine
