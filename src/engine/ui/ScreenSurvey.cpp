#include "engine/ui/ScreenSurvey.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/LiveList.h"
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

/// Where a component comes in a walk of every scene's tree: its scene, the place of each object on the way down, then
/// its place among its object's components, which come before the object's children.
std::vector<int> TreeOrderOf(const Component& component, std::span<const Ref<SceneObject>> scenes) {
    const SceneObject& object = component.Object();
    const auto components = object.Components();
    const auto own = std::ranges::find(components, &component, [](const Component& each) { return &each; });
    std::vector<int> order{static_cast<int>(std::ranges::distance(components.begin(), own)), 0};
    const SceneObject* above = &object;
    for (; above->Parent(); above = above->Parent().Get()) {
        order.push_back(above->SiblingIndex() + 1);
    }
    order.push_back(static_cast<int>(std::ranges::find(scenes, above, &Ref<SceneObject>::Get) - scenes.begin()));
    std::ranges::reverse(order);
    return order;
}

/// What takes a touch: the colliders that are active and enabled, in the order of the trees. The list that the touches
/// themselves are tested against is far cheaper than a walk of every tree.
std::vector<Ref<Collider>> Colliders() {
    const std::vector<Ref<SceneObject>> scenes = Scenes::All();
    std::vector<std::pair<std::vector<int>, Ref<Collider>>> ordered;
    Live<Collider>().ForEach([&](Collider& collider) {
        // Outside every scene, such as an object that is being built, it is not on the screen.
        if (std::vector<int> order = TreeOrderOf(collider, scenes); order.front() < std::ssize(scenes)) {
            ordered.emplace_back(std::move(order), collider);
        }
    });
    std::ranges::sort(ordered, {}, &std::pair<std::vector<int>, Ref<Collider>>::first);
    std::vector<Ref<Collider>> colliders;
    for (auto& [order, collider] : ordered) {
        colliders.push_back(std::move(collider));
    }
    return colliders;
}

/// The first of an object's components that takes touches, as `Get<PointerHandler>` finds it. A cast compares the
/// names of classes here and most components take no touches, so the answer is kept for each class.
std::pair<Component*, PointerHandler*> HandlerOf(const SceneObject& object) {
    static std::unordered_map<const std::type_info*, bool> takesTouches;
    for (Component& component : object.Components()) {
        const auto [known, isNew] = takesTouches.try_emplace(&typeid(component));
        if (isNew) {
            known->second = dynamic_cast<PointerHandler*>(&component) != nullptr;
        }
        if (known->second) {
            return {&component, dynamic_cast<PointerHandler*>(&component)};
        }
    }
    return {};
}

/// Gathers items in drawing order, marking each as covered when something that stops touches is drawn over it. Without
/// the labels it gathers only the tappable things, and finds their covers only when asked.
class Survey {
public:
    Survey(const SceneObject* clear, bool withLabels, bool withCovers = true)
        : seeThrough(clear), hasLabels(withLabels), findsCovers(withLabels || withCovers) {}

    void AddColliders(const Camera& camera, const std::vector<Ref<Collider>>& colliders) {
        for (const Ref<Collider>& collider : colliders) {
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
        if (!findsCovers) {
            AddTappables(widgets);
            return;
        }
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
            if (auto* label = hasLabels ? dynamic_cast<Label*>(widget) : nullptr) {
                AddLabel(*label, area);
            }
        }
    }

    std::vector<Item> items;

private:
    /// What the loop above finds tappable, at less cost: the widgets of an object come one after another and share its
    /// rectangle and its state, so only the first of them counts, and its area is taken only when it could be tapped.
    void AddTappables(const WidgetList& widgets) {
        const SceneObject* previous = nullptr;
        for (const auto& [widget, state] : widgets.Entries()) {
            if (std::exchange(previous, &widget->Object()) == &widget->Object() || !state.isTouchable ||
                state.alpha < FaintestVisible) {
                continue;
            }
            if (const Rect area = state.VisiblePartOf(widget->Rectangle()); !area.IsEmpty()) {
                AddTappable(widget->Object(), area);
            }
        }
    }

    void Cover(const SceneObject& cover, const Rect& area) {
        if (seeThrough && cover.IsInside(*seeThrough)) {
            return;
        }
        for (Item& item : items) {
            item.isCovered |= area.Contains(item.area.Center()) && !cover.IsInside(*item.object);
        }
    }

    void AddTappable(SceneObject& object, const Rect& area) {
        const auto [component, handler] = HandlerOf(object);
        if (handler && handler->ListensToPointer() && component->IsEnabled()) {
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
    bool hasLabels;
    bool findsCovers;
};

std::vector<Item> Take(Survey survey) {
    const std::vector<Ref<Collider>> colliders = Colliders();
    for (const Ref<Camera>& camera : Camera::AllThatShow()) {
        survey.AddColliders(*camera, colliders);
        survey.AddWidgets(camera);
    }
    survey.AddWidgets(nullptr);
    return std::move(survey.items);
}

} // namespace

std::vector<Item> Items(const SceneObject* seeThrough) {
    return Take(Survey(seeThrough, true));
}

std::vector<Item> Tappables() {
    return Take(Survey(nullptr, false, false));
}

std::vector<Item> Uncovered(const SceneObject* seeThrough) {
    std::vector<Item> items = Take(Survey(seeThrough, false));
    std::erase_if(items, [](const Item& item) { return !item.isEnabled || item.isCovered; });
    return items;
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
