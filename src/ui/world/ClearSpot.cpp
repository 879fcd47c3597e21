/*
 * Lists the tappable things on the screen as rectangles and searches for a place where a box
 * misses them. The two listing functions filter one survey shared within the frame, while the
 * searches work on plain rectangles alone. Each search tries the box's own place and those where
 * it would just touch an area, instead of scanning the whole range.
 */
#include "ui/world/ClearSpot.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"

namespace ClearSpot {
namespace {

/// A survey of the screen costs as much as a tenth of the hangar's frame, so the first to ask in a frame takes it for
/// all that ask after it, whatever they look for.
const std::vector<Engine::ScreenSurvey::Item>& SurveyOfThisFrame() {
    // The -1 stands for no survey yet. The list is refilled in place, so a reference to it shows
    // another survey in a later frame.
    static int takenIn = -1;
    static std::vector<Engine::ScreenSurvey::Item> items;
    if (std::exchange(takenIn, Engine::Time::FrameCount()) != Engine::Time::FrameCount()) {
        items = Engine::ScreenSurvey::Tappables();
    }
    return items;
}

} // namespace

std::vector<Engine::Rect> TappableAreas(const std::function<bool(const Engine::SceneObject&)>& isIgnored) {
    std::vector<Engine::Rect> areas;
    for (const Engine::ScreenSurvey::Item& item : SurveyOfThisFrame()) {
        // What went since the survey in this frame takes no tap.
        if (!item.object) {
            continue;
        }
        const auto ignored = [&](const Engine::SceneObject& object) {
            // Starts at the object itself and climbs to the root, so ignoring a parent drops
            // everything inside it.
            for (const Engine::SceneObject* above = &object; above; above = above->Parent().Get()) {
                if (isIgnored(*above)) {
                    return true;
                }
            }
            return false;
        };
        if (item.isTappable && item.isEnabled && !ignored(*item.object)) {
            areas.push_back(item.area);
        }
    }
    return areas;
}

std::vector<Engine::Rect> ButtonAreas(const Engine::SceneObject* within) {
    std::vector<Engine::Rect> areas;
    for (const Engine::ScreenSurvey::Item& item : SurveyOfThisFrame()) {
        const Engine::Ref<Engine::SceneObject>& object = item.object;
        // Leaving isEnabled unread lets greyed buttons in; the RectTransform test keeps out the
        // world's actors.
        if (item.isTappable && object && object->Get<Engine::RectTransform>() &&
            (!within || object->IsInside(*within))) {
            areas.push_back(item.area);
        }
    }
    return areas;
}

std::optional<float> NearestClearX(const Engine::Rect& box, std::span<const Engine::Rect> areas, float left,
                                   float right) {
    const float half = box.Width() / 2;
    const float wanted = box.Center().x;
    // The middles that would put the box over an area, each open at both ends.
    std::vector<std::pair<float, float>> blocked;
    for (const Engine::Rect& area : areas) {
        // Moved sideways, the box can only meet areas that share some of its height; touching
        // edges do not count.
        if (area.min.y < box.max.y && area.max.y > box.min.y && !area.IsEmpty()) {
            // For a box 40 wide, an area from x 100 to 160 blocks the middles between 80 and 180.
            blocked.emplace_back(area.min.x - half, area.max.x + half);
        }
    }
    // The upper limit is raised to the lower one because std::clamp needs them in order; a box
    // wider than the room then fails isClear everywhere.
    std::vector<float> candidates{std::clamp(wanted, left + half, std::max(left + half, right - half))};
    for (const auto& [from, to] : blocked) {
        // Both ends are clear of their own span. With 120 wanted in a span from 80 to 180, 80
        // wins, being 40 away against 60.
        candidates.push_back(from);
        candidates.push_back(to);
    }
    const auto isClear = [&](float middle) {
        return middle >= left + half && middle <= right - half &&
               std::ranges::none_of(blocked,
                                    [middle](const auto& span) { return middle > span.first && middle < span.second; });
    };
    std::optional<float> best;
    for (const float middle : candidates) {
        if (isClear(middle) && (!best || std::abs(middle - wanted) < std::abs(*best - wanted))) {
            best = middle;
        }
    }
    return best;
}

std::optional<float> NearestClearY(const Engine::Rect& box, std::span<const Engine::Rect> areas, float bottom,
                                   float top) {
    // Up and down are sideways across the diagonal.
    const auto mirrored = [](const Engine::Rect& area) {
        return Engine::Rect{{area.min.y, area.min.x}, {area.max.y, area.max.x}};
    };
    std::vector<Engine::Rect> mirroredAreas;
    std::ranges::transform(areas, std::back_inserter(mirroredAreas), mirrored);
    return NearestClearX(mirrored(box), mirroredAreas, bottom, top);
}

// Unlike the two searches above, this one always gives a place; a box taller than the room rests
// its foot on `bottom`.
float LeastCoveringY(const Engine::Rect& box, std::span<const Engine::Rect> areas, float bottom, float top) {
    const float half = box.Height() / 2;
    const float wanted = box.Center().y;
    const auto fit = [&](float middle) {
        return std::clamp(middle, bottom + half, std::max(bottom + half, top - half));
    };
    // The least is found where the box stands against one of the areas, or where it is.
    std::vector<float> candidates{fit(wanted)};
    for (const Engine::Rect& area : areas) {
        // Just above the area, then just below it. A place beyond the limits is pulled back, so
        // the limit itself gets tried.
        candidates.push_back(fit(area.max.y + half));
        candidates.push_back(fit(area.min.y - half));
    }
    const auto covered = [&](float middle) {
        const Engine::Rect moved{{box.min.x, middle - half}, {box.max.x, middle + half}};
        float sum = 0;
        for (const Engine::Rect& area : areas) {
            if (const Engine::Rect over = moved.Intersection(area); !over.IsEmpty()) {
                // Where areas lie over one another, the shared part counts once for each.
                sum += over.Width() * over.Height();
            }
        }
        return sum;
    };
    float best = candidates.front();
    float bestCovered = covered(best);
    for (const float middle : candidates) {
        const float each = covered(middle);
        if (each < bestCovered || (each == bestCovered && std::abs(middle - wanted) < std::abs(best - wanted))) {
            best = middle;
            bestCovered = each;
        }
    }
    return best;
}

} // namespace ClearSpot
