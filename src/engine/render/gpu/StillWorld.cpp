#include "engine/render/gpu/StillWorld.h"

#include <algorithm>

namespace Engine {
namespace {

/// Settled items that the picture does not hold, such as a lamp switched on a while ago, are drawn on top of it until
/// they are as many as this share of what it holds, and then it is drawn again to hold them as well.
constexpr std::size_t HeldPerUnheld = 4;

} // namespace

bool StillWorld::CanKeep(RenderTarget::Use use) {
    return RenderTarget::CanCopyWhole(use);
}

bool StillWorld::IsSettled(const Track& track) const {
    return track.fingerprint != 0 && track.frames >= (track.hasChanged ? RestlessFrames : SettledFrames);
}

StillWorld::Plan StillWorld::Choose(std::uint64_t scene, std::span<const Item> items, bool mayKeep) {
    sceneFrames = scene == lastScene ? sceneFrames + 1 : 0;
    lastScene = scene;
    kept.clear();

    // How long each source has given what it gives now.
    bySource.clear();
    byFingerprint.clear();
    for (std::uint32_t item = 0; item < items.size(); ++item) {
        bySource.push_back({items[item].source, item});
        if (items[item].fingerprint != 0) {
            byFingerprint.push_back({items[item].fingerprint, item});
        }
    }
    const auto inOrder = [](const Current& entry) { return std::pair(entry.key, entry.item); };
    std::ranges::sort(bySource, {}, inOrder);
    std::ranges::sort(byFingerprint, {}, inOrder);
    nextTracks.clear();
    isItemSettled.assign(items.size(), 0);
    settledItems = 0;
    auto before = tracks.begin();
    const auto keepGone = [&](auto end) {
        // One that comes back after it has been out of view, as a worker that walks away and back, has changed.
        for (; before != end; ++before) {
            if (before->framesGone < RestlessFrames) {
                nextTracks.push_back({before->source, 0, 0, true, before->framesGone + 1});
            }
        }
    };
    for (const Current& entry : bySource) {
        keepGone(
            std::ranges::find_if(before, tracks.end(), [&](const Track& track) { return track.source >= entry.key; }));
        const std::uint64_t fingerprint = items[entry.item].fingerprint;
        Track track{entry.key, fingerprint, 0, false, 0};
        if (before != tracks.end() && before->source == entry.key) {
            const bool isSame = before->framesGone == 0 && before->fingerprint == fingerprint;
            track.frames = isSame ? before->frames + 1 : 0;
            track.hasChanged = before->hasChanged || !isSame;
            ++before;
        }
        nextTracks.push_back(track);
        if (IsSettled(track)) {
            isItemSettled[entry.item] = 1;
            ++settledItems;
        }
    }
    keepGone(tracks.end());
    std::swap(tracks, nextTracks);

    if (!mayKeep) {
        isHolding = false;
        return Plan::None;
    }
    if (isHolding && heldScene == scene && picture && picture->HasStorage()) {
        // Each held item must be drawn again exactly as it was; equal ones are matched one for one.
        std::size_t unheld = settledItems;
        auto heldItem = held.begin();
        for (const Current& entry : byFingerprint) {
            while (heldItem != held.end() && *heldItem < entry.key) {
                ++heldItem;
            }
            if (heldItem != held.end() && *heldItem == entry.key) {
                kept.push_back(entry.item);
                unheld -= isItemSettled[entry.item];
                ++heldItem;
            }
        }
        if (kept.size() == held.size() && unheld * HeldPerUnheld <= held.size()) {
            return Plan::Reuse;
        }
        kept.clear();
    }
    isHolding = false;
    if (sceneFrames < SettledFrames || settledItems == 0) {
        return Plan::None;
    }

    held.clear();
    for (const Current& entry : byFingerprint) {
        if (isItemSettled[entry.item]) {
            held.push_back(entry.key);
            kept.push_back(entry.item);
        }
    }
    heldScene = scene;
    isHolding = true;
    return Plan::Rebuild;
}

const RenderTarget& StillWorld::Picture(Vec2i size, RenderTarget::Use use) {
    if (!picture || picture->Size() != size || picture->GetUse() != use) {
        picture = std::make_unique<RenderTarget>(size, use);
    }
    return *picture;
}

} // namespace Engine
