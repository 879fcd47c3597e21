#include "engine/render/gpu/StillWorld.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine {
namespace {

/// Settled items that the picture does not hold, such as a lamp switched on a while ago, are drawn on top of it until
/// they are as many as this share of what it holds, and then it is drawn again to hold them as well.
constexpr std::size_t HeldPerUnheld = 4;

/// Where a source falls in the table of sources.
std::size_t Spread(std::uint64_t source) {
    return static_cast<std::size_t>((source ^ source >> 32) * 0x9E37'79B9'7F4A'7C15u >> 16);
}

/// The middle of the first `count` costs, or the mean of the two middle ones.
template <std::size_t Size>
double MedianOf(std::array<double, Size> costs, std::uint32_t count) {
    const auto end = costs.begin() + count;
    const auto middle = costs.begin() + count / 2;
    std::nth_element(costs.begin(), middle, end);
    if (count % 2 == 1) {
        return *middle;
    }
    return (*middle + *std::max_element(costs.begin(), middle)) / 2;
}

} // namespace

bool StillWorld::CanKeep(RenderTarget::Use use) {
    return RenderTarget::CanCopyWhole(use);
}

bool StillWorld::IsSettled(const Track& track) const {
    return track.fingerprint != 0 && track.frames >= (track.hasChanged ? RestlessFrames : SettledFrames);
}

std::uint32_t StillWorld::TrackOf(std::uint64_t source, std::uint32_t expected) {
    if (expected < tracks.size() && tracks[expected].source == source) {
        return expected;
    }
    // Out of the last frame's order, as where a source came or went: by a table of the last frame's sources, made
    // on first need.
    if (trackIndex.empty()) {
        trackIndex.assign(std::bit_ceil(tracks.size() * 2 + 1), NoTrack);
        const std::size_t mask = trackIndex.size() - 1;
        for (std::uint32_t track = 0; track < tracks.size(); ++track) {
            std::size_t slot = Spread(tracks[track].source) & mask;
            while (trackIndex[slot] != NoTrack && tracks[trackIndex[slot]].source != tracks[track].source) {
                slot = (slot + 1) & mask;
            }
            if (trackIndex[slot] == NoTrack) {
                trackIndex[slot] = track;
            }
        }
    }
    const std::size_t mask = trackIndex.size() - 1;
    for (std::size_t slot = Spread(source) & mask; trackIndex[slot] != NoTrack; slot = (slot + 1) & mask) {
        if (tracks[trackIndex[slot]].source == source) {
            return trackIndex[slot];
        }
    }
    return NoTrack;
}

StillWorld::Plan StillWorld::Choose(std::uint64_t scene, std::span<const Item> items, bool mayKeep) {
    sceneFrames = scene == lastScene ? sceneFrames + 1 : 0;
    lastScene = scene;
    // A view that stood still for the whole while is tried again; one left meanwhile is weighed at once, on its
    // return, by the copies made so far.
    if (scene != restingScene) {
        restFrames = 0;
        isTrialDue = false;
    } else if (restFrames > 0) {
        isTrialDue = --restFrames == 0;
    }
    kept.clear();

    // How long each source has given what it gives now. Sources come in much the same order from frame to frame, so
    // each is looked for first where the one before it was found. Only what can be kept is followed: a source that
    // gives something see-through counts as gone meanwhile.
    nextTracks.clear();
    isItemSettled.assign(items.size(), 0);
    isTrackGiven.assign(tracks.size(), 0);
    trackIndex.clear();
    settledItems = 0;
    std::uint32_t expected = 0;
    for (std::uint32_t item = 0; item < items.size(); ++item) {
        const auto [source, fingerprint] = items[item];
        if (fingerprint == 0) {
            continue;
        }
        Track track{source, fingerprint, 0, false, 0};
        const std::uint32_t before = TrackOf(source, expected);
        if (before != NoTrack && !isTrackGiven[before]) {
            const Track& last = tracks[before];
            const bool isSame = last.framesGone == 0 && last.fingerprint == fingerprint;
            track.frames = isSame ? last.frames + 1 : 0;
            track.hasChanged = last.hasChanged || !isSame;
            isTrackGiven[before] = 1;
            expected = before + 1;
        }
        nextTracks.push_back(track);
        if (IsSettled(track)) {
            isItemSettled[item] = 1;
            ++settledItems;
        }
    }
    // One that comes back after it has been out of view, as a worker that walks away and back, has changed.
    for (std::uint32_t track = 0; track < tracks.size(); ++track) {
        if (!isTrackGiven[track] && tracks[track].framesGone < RestlessFrames) {
            nextTracks.push_back({tracks[track].source, 0, 0, true, tracks[track].framesGone + 1});
        }
    }
    std::swap(tracks, nextTracks);

    if (!mayKeep) {
        isHolding = false;
        return Plan::None;
    }
    if (isHolding && heldScene == scene && picture && picture->HasStorage()) {
        if (IsCopyDearer()) {
            LetGoForAWhile();
        } else if (IsHeldDrawnAgain(items)) {
            // Once weighed in full, a trial has passed.
            isOnTrial = isOnTrial && copies < WeighedCopies;
            return Plan::Reuse;
        }
        kept.clear();
    }
    isHolding = false;
    if (sceneFrames < SettledFrames || settledItems == 0 || restFrames > 0) {
        return Plan::None;
    }

    held.clear();
    for (std::uint32_t item = 0; item < items.size(); ++item) {
        if (isItemSettled[item]) {
            held.push_back(items[item].fingerprint);
            kept.push_back(item);
        }
    }
    heldScene = scene;
    isHolding = true;
    return Plan::Rebuild;
}

bool StillWorld::IsHeldDrawnAgain(std::span<const Item> items) {
    // Each held item must be drawn again exactly as it was; equal ones are matched one for one. They mostly come in
    // the order in which they were held.
    std::size_t unheld = settledItems;
    auto heldItem = held.begin();
    for (std::uint32_t item = 0; item < items.size() && heldItem != held.end(); ++item) {
        if (items[item].fingerprint == *heldItem) {
            kept.push_back(item);
            unheld -= isItemSettled[item];
            ++heldItem;
        }
    }
    if (heldItem != held.end()) {
        // Out of that order, by fingerprint; the order of those found is then the one to look for.
        kept.clear();
        unheld = settledItems;
        byFingerprint.clear();
        for (std::uint32_t item = 0; item < items.size(); ++item) {
            if (items[item].fingerprint != 0) {
                byFingerprint.push_back({items[item].fingerprint, item});
            }
        }
        std::ranges::sort(byFingerprint, {}, [](const Current& entry) { return std::pair(entry.key, entry.item); });
        sortedHeld = held;
        std::ranges::sort(sortedHeld);
        auto sorted = sortedHeld.cbegin();
        for (const Current& entry : byFingerprint) {
            while (sorted != sortedHeld.cend() && *sorted < entry.key) {
                ++sorted;
            }
            if (sorted != sortedHeld.cend() && *sorted == entry.key) {
                kept.push_back(entry.item);
                unheld -= isItemSettled[entry.item];
                ++sorted;
            }
        }
        if (kept.size() != held.size()) {
            return false;
        }
        std::ranges::sort(kept);
        held.clear();
        for (const std::uint32_t item : kept) {
            held.push_back(items[item].fingerprint);
        }
    }
    return unheld * HeldPerUnheld <= held.size();
}

bool StillWorld::CountDrawing(double milliseconds) {
    if (drawnScene != heldScene) {
        drawnScene = heldScene;
        drawings = 0;
        nextDrawing = 0;
    }
    drawingCosts[nextDrawing] = milliseconds;
    nextDrawing = (nextDrawing + 1) % WeighedDrawings;
    drawings = std::min(drawings + 1, WeighedDrawings);
    settledDrawing = MedianOf(drawingCosts, drawings);
    if (std::exchange(isTrialDue, false)) {
        // What the copies cost may have changed with the machine's load since they were weighed.
        copies = 0;
        nextCopy = 0;
        isOnTrial = true;
        return true;
    }
    if (IsCopyDearer()) {
        LetGoForAWhile();
        return false;
    }
    return true;
}

bool StillWorld::IsCopyDearer() const {
    return weighsCopies && copies == WeighedCopies && settledCopy > settledDrawing * CopyAllowance;
}

void StillWorld::LetGoForAWhile() {
    ++timesLetGo;
    isHolding = false;
    // A view whose trial fails waits twice as long for the next.
    failedTrials = isOnTrial && lastScene == restingScene ? failedTrials + 1 : 0;
    isOnTrial = false;
    restingScene = lastScene;
    restFrames = std::min(RetryFrames << std::min(failedTrials, 8u), RestlessFrames);
}

void StillWorld::CountCopy(double milliseconds) {
    copyCosts[nextCopy] = milliseconds;
    nextCopy = (nextCopy + 1) % WeighedCopies;
    copies = std::min(copies + 1, WeighedCopies);
    settledCopy = MedianOf(copyCosts, copies);
}

const RenderTarget& StillWorld::Picture(Vec2i size, RenderTarget::Use use) {
    if (!picture || picture->Size() != size || picture->GetUse() != use) {
        picture = std::make_unique<RenderTarget>(size, use);
        copies = 0;
        nextCopy = 0;
    }
    return *picture;
}

} // namespace Engine
