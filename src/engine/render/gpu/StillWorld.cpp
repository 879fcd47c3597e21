#include "engine/render/gpu/StillWorld.h"

#include <algorithm>

namespace Engine {
namespace {

/// Kept items that have stopped, such as a worker that came to rest, are drawn on top of the picture until they are as
/// many as this share of what it holds, and then it is drawn again to hold them as well.
constexpr std::size_t HeldPerUnkept = 4;

} // namespace

bool StillWorld::CanKeep(RenderTarget::Use use) {
    return RenderTarget::CanCopyWhole(use);
}

StillWorld::Plan StillWorld::Choose(std::uint64_t scene, std::span<const std::uint64_t> fingerprints, bool mayKeep) {
    sceneFrames = scene == lastScene ? sceneFrames + 1 : 0;
    lastScene = scene;
    kept.clear();

    current.clear();
    for (std::uint32_t item = 0; item < fingerprints.size(); ++item) {
        if (fingerprints[item] != 0) {
            current.push_back({fingerprints[item], item});
        }
    }
    std::ranges::sort(current, {}, [](const Current& entry) { return std::pair(entry.fingerprint, entry.item); });

    // How long each item has been drawn as it is. Equal items, such as two copies of one thing in one place, are
    // matched one to one.
    nextSeen.clear();
    settledItems = 0;
    auto before = seen.begin();
    for (const Current& entry : current) {
        while (before != seen.end() && before->fingerprint < entry.fingerprint) {
            ++before;
        }
        const bool wasSeen = before != seen.end() && before->fingerprint == entry.fingerprint;
        const std::uint32_t frames = wasSeen ? (before++)->frames + 1 : 0;
        nextSeen.push_back({entry.fingerprint, frames});
        settledItems += frames >= SettledFrames;
    }
    std::swap(seen, nextSeen);

    const bool hasPicture = isHolding && picture && picture->HasStorage();
    if (!mayKeep) {
        isHolding = false;
        return Plan::None;
    }
    if (hasPicture && heldScene == scene) {
        // Each held item must be drawn again exactly as it was.
        std::size_t matched = 0;
        std::size_t settledUnheld = 0;
        auto heldItem = held.begin();
        for (std::size_t at = 0; at < current.size(); ++at) {
            const Current& entry = current[at];
            while (heldItem != held.end() && *heldItem < entry.fingerprint) {
                ++heldItem;
            }
            if (heldItem != held.end() && *heldItem == entry.fingerprint) {
                kept.push_back(entry.item);
                ++matched;
                ++heldItem;
            } else {
                settledUnheld += seen[at].frames >= SettledFrames;
            }
        }
        if (matched == held.size() && settledUnheld * HeldPerUnkept <= held.size()) {
            return Plan::Reuse;
        }
        kept.clear();
    }
    isHolding = false;
    if (sceneFrames < SettledFrames || settledItems == 0) {
        return Plan::None;
    }

    held.clear();
    for (std::size_t at = 0; at < current.size(); ++at) {
        if (seen[at].frames >= SettledFrames) {
            held.push_back(current[at].fingerprint);
            kept.push_back(current[at].item);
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
