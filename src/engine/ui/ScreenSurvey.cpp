#include "engine/ui/ScreenSurvey.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/WidgetList.h"

namespace Engine::ScreenSurvey {
namespace {

constexpr float FaintestVisible = 0.02f;

std::optional<Rect> AreaThrough(const Camera& camera, const SceneObject& object) {
    const auto collider = object.GetInChildren<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds{object.Position(), object.Position()};
    const Vec3 first = camera.WorldToScreenPoint({Vec2(bounds.min), bounds.Center().z});
    const Vec3 second = camera.WorldToScreenPoint({Vec2(bounds.max), bounds.Center().z});
    const Rect area =
        Rect{glm::min(first, second) - 1.0f, glm::max(first, second) + 1.0f}.Intersection(ScreenSpace::WholeScreen());
    if (!camera.Sees(object.GetLayer()) || first.z <= 0 || area.IsEmpty()) {
        return std::nullopt;
    }
    return area;
}

/// Gathers items in drawing order, marking each as covered when something that stops touches is drawn over it.
class Survey {
public:
    explicit Survey(const SceneObject* clear) : seeThrough(clear) {}

    void AddColliders(const Camera& camera) {
        for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
            const auto handler = collider->GetInParents<PointerHandler>();
            const auto area = handler && collider->IsEnabled() ? AreaThrough(camera, collider->Object()) : std::nullopt;
            if (area) {
                items.push_back({handler.As<Component>()->Object(), {}, *area, true, handler->AcceptsTouches()});
            }
        }
    }

    void AddWidgets(const Camera* camera) {
        WidgetList widgets;
        widgets.Collect(camera);
        const SceneObject* previous = nullptr;
        for (const auto& [widget, state] : widgets.Entries()) {
            const Rect area = state.VisiblePartOf(widget->Rectangle());
            if (area.IsEmpty()) {
                continue;
            }
            if (state.isTouchable && widget->StopsTouches()) {
                Cover(widget->Object(), area);
            }
            if (state.alpha < FaintestVisible) {
                continue;
            }
            if (std::exchange(previous, &widget->Object()) != &widget->Object() && state.isTouchable) {
                AddTappable(widget->Object(), area);
            }
            if (auto* label = dynamic_cast<Label*>(widget)) {
                AddLabel(*label, area);
            }
        }
    }

    std::vector<Item> items;

private:
    void Cover(const SceneObject& cover, const Rect& area) {
        if (seeThrough && cover.IsInside(*seeThrough)) {
            return;
        }
        for (Item& item : items) {
            item.isCovered |= area.Contains(item.area.Center()) && !cover.IsInside(*item.object);
        }
    }

    void AddTappable(SceneObject& object, const Rect& area) {
        const auto handler = object.Get<PointerHandler>();
        if (handler && handler->ListensToPointer() && handler.As<Component>()->IsEnabled()) {
            items.push_back({object, {}, area, true, handler->AcceptsTouches()});
        }
    }

    void AddLabel(Label& label, const Rect& area) {
        std::string text = label.PlainText();
        if (text.empty() || label.Alpha() < FaintestVisible) {
            return;
        }
        for (Item& item : items | std::views::reverse) {
            if (item.isTappable && label.Object().IsInside(*item.object)) {
                item.text = item.text.empty() ? text : item.text;
                break;
            }
        }
        items.push_back({label.Object(), std::move(text), area});
    }

    const SceneObject* seeThrough;
};

} // namespace

std::vector<Item> Items(const SceneObject* seeThrough) {
    Survey survey(seeThrough);
    for (const Ref<Camera>& camera : Camera::AllThatShow()) {
        survey.AddColliders(*camera);
        survey.AddWidgets(camera);
    }
    survey.AddWidgets(nullptr);
    return std::move(survey.items);
}

std::optional<Rect> VisibleArea(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) {
        for (const Ref<Camera>& camera : Camera::AllThatShow() | std::views::reverse) {
            if (const auto area = AreaThrough(*camera, object)) {
                return area;
            }
        }
        return std::nullopt;
    }
    Canvas::UpdateAll();
    const WidgetState state = WidgetList::StateOf(object, canvas->WorldToClip());
    const Rect area = state.VisiblePartOf(*object.GetInParents<RectTransform>());
    if (!WidgetList::Shows(*canvas, canvas->GetCamera()) || state.alpha < FaintestVisible || area.IsEmpty()) {
        return std::nullopt;
    }
    return area;
}

} // namespace Engine::ScreenSurvey
