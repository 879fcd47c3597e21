#include "ui/world/ClearSpot.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"

namespace ClearSpot {

std::vector<Engine::Rect> TappableAreas(const std::function<bool(const Engine::SceneObject&)>& isIgnored) {
    std::vector<Engine::Rect> areas;
    for (const Engine::ScreenSurvey::Item& item : Engine::ScreenSurvey::Items()) {
        const auto ignored = [&](const Engine::SceneObject& object) {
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
    static int takenInFrame = -1;
    static std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Rect>> buttons;
    if (std::exchange(takenInFrame, Engine::Time::FrameCount()) != Engine::Time::FrameCount()) {
        buttons.clear();
        for (const Engine::ScreenSurvey::Item& item : Engine::ScreenSurvey::Items()) {
            if (item.isTappable && item.object->Get<Engine::RectTransform>()) {
                buttons.emplace_back(item.object, item.area);
            }
        }
    }
    std::vector<Engine::Rect> areas;
    for (const auto& [object, area] : buttons) {
        if (object && (!within || object->IsInside(*within))) {
            areas.push_back(area);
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
        if (area.min.y < box.max.y && area.max.y > box.min.y && !area.IsEmpty()) {
            blocked.emplace_back(area.min.x - half, area.max.x + half);
        }
    }
    std::vector<float> candidates{std::clamp(wanted, left + half, std::max(left + half, right - half))};
    for (const auto& [from, to] : blocked) {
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

} // namespace ClearSpot
