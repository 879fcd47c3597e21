#pragma once

#include "engine/render/RenderTarget.h"

#include <array>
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
/// view has stood still again for a few frames. Which items it takes in is a guess from what each source did before,
/// and costs only time when it is wrong; what a picture shows never depends on it.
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

    /// One item of a frame's list: what gave it, such as a renderer and the item's place among those it gave, and
    /// what it looks like, or 0 where it is not opaque and cannot be kept.
    struct Item {
        std::uint64_t source;
        std::uint64_t fingerprint;
    };

    /// Frames that the view, and an item that has never changed, must have stayed as they were before they are kept.
    static constexpr std::uint32_t SettledFrames = 12;
    /// Those for an item that has changed before, such as a worker that stops for a while and walks on: holding it
    /// would have the picture drawn again when it moves.
    static constexpr std::uint32_t RestlessFrames = 600;

    /// The last copies of the picture, whose median is weighed against drawing what it holds, so that neither the
    /// first, cold copy of a run nor a burst of other work decides alone.
    static constexpr std::uint32_t WeighedCopies = 7;
    /// The last drawings of what a view's picture holds, whose median is weighed likewise.
    static constexpr std::uint32_t WeighedDrawings = 5;
    /// How many times what drawing the held items costs the drawing thread a settled copy may cost it, for the pixels
    /// that the copy spares the renderer's other threads: on a software renderer the hangar's settled copies cost 0.9
    /// to 1.3 times its drawing, and the map's, a sky with a few planets, 2 to 2.5 times.
    static constexpr double CopyAllowance = 1.5;
    /// Frames for which a view whose picture was let go for its cost keeps none before it is tried again, with copies
    /// weighed afresh, two seconds at 60 frames a second; twice as many after each trial that fails, up to
    /// RestlessFrames. A trial of the map costs some seven copies, which a screen opened twice in a row does not meet.
    static constexpr std::uint32_t RetryFrames = 120;

    /// Whether the renderer can copy a whole target of this use, samples and depth included.
    static bool CanKeep(RenderTarget::Use use);

    /// `scene` stands for the view, the light, the fog, the sky and the target. Where `mayKeep` is false the frame
    /// draws everything, but still counts towards what has settled.
    Plan Choose(std::uint64_t scene, std::span<const Item> items, bool mayKeep);
    /// The items, by their place in the list, that the kept picture holds or is to hold, as the last choice found.
    std::span<const std::uint32_t> KeptItems() const { return kept; }
    /// Whether the view has stood still long enough that the next frame would keep a picture.
    bool IsSettled() const { return sceneFrames >= SettledFrames && settledItems > 0 && restFrames == 0; }
    /// The processor time of the drawing thread, in milliseconds, that drawing what the picture is to hold took, with
    /// the sky behind it, and that each copy of a picture of its size took. A software renderer copies on that thread,
    /// and a large picture that holds little, such as a sky with a few planets, then costs it more than drawing them:
    /// such a picture is let go once its settled copies cost more than its drawings allow, and that view keeps none for
    /// a while. Whether the picture is still to be taken, which it is not where the copies made so far already cost
    /// more, unless the view is being tried again after such a while, when its copies are weighed afresh.
    bool CountDrawing(double milliseconds);
    void CountCopy(double milliseconds);
    /// With this off, no picture is let go for what its copies cost.
    void SetWeighsCopies(bool weighs) { weighsCopies = weighs; }
    /// How often a picture has been let go for what its copies cost.
    std::uint32_t TimesLetGo() const { return timesLetGo; }
    /// Where the kept picture is, made for this size and use on first need.
    const RenderTarget& Picture(Vec2i size, RenderTarget::Use use);

private:
    /// What a source last gave, for how many frames it has given it, whether it ever gave anything else or nothing,
    /// and for how many frames it has now given nothing.
    struct Track {
        std::uint64_t source;
        std::uint64_t fingerprint;
        std::uint32_t frames;
        bool hasChanged;
        std::uint32_t framesGone;
    };
    struct Current {
        std::uint64_t key;
        std::uint32_t item;
    };

    static constexpr std::uint32_t NoTrack = ~std::uint32_t{0};

    bool IsSettled(const Track& track) const;
    /// Where the last frame's track of a source is, looked for first where it is expected.
    std::uint32_t TrackOf(std::uint64_t source, std::uint32_t expected);
    /// Whether this frame gives everything that the picture holds, as it was, and not too much that has settled
    /// besides; the held items are then the kept ones.
    bool IsHeldDrawnAgain(std::span<const Item> items);
    /// Whether the settled copies cost more than the settled drawings allow.
    bool IsCopyDearer() const;
    /// Keeps no picture of the last view for a while, or until it changes.
    void LetGoForAWhile();

    std::uint64_t lastScene = 0;
    std::uint32_t sceneFrames = 0;
    std::size_t settledItems = 0;
    /// The sources of the last frame's items that can be kept, in their order, then those that were given a while
    /// ago; whether each has been given again in this frame, and where each is by source, once needed.
    std::vector<Track> tracks;
    std::vector<Track> nextTracks;
    std::vector<char> isTrackGiven;
    std::vector<std::uint32_t> trackIndex;
    /// Whether each of this frame's items has settled, and the items by fingerprint where that is needed.
    std::vector<char> isItemSettled;
    std::vector<Current> byFingerprint;
    std::vector<std::uint32_t> kept;
    /// What the kept picture holds, by fingerprint in the order of the items, and the view it was drawn from.
    std::vector<std::uint64_t> held;
    std::vector<std::uint64_t> sortedHeld;
    std::uint64_t heldScene = 0;
    bool isHolding = false;
    /// What the last drawings of the held items of the view `drawnScene` cost and the last copies of the picture, each
    /// in turn in its ring, how many of each there are (up to the ring's size), and their medians.
    std::array<double, WeighedDrawings> drawingCosts{};
    std::array<double, WeighedCopies> copyCosts{};
    std::uint32_t drawings = 0;
    std::uint32_t copies = 0;
    std::uint32_t nextDrawing = 0;
    std::uint32_t nextCopy = 0;
    double settledDrawing = 0;
    double settledCopy = 0;
    std::uint64_t drawnScene = 0;
    bool weighsCopies = true;
    std::uint32_t timesLetGo = 0;
    /// The view that was not worth keeping, for how many more frames it keeps none, how many of its trials in a row
    /// have failed, and whether the next picture of it is a trial whose copies are weighed afresh, as the one that is
    /// being weighed now.
    std::uint64_t restingScene = 0;
    std::uint32_t restFrames = 0;
    std::uint32_t failedTrials = 0;
    bool isTrialDue = false;
    bool isOnTrial = false;
    std::unique_ptr<RenderTarget> picture;
};

} // namespace Engine
