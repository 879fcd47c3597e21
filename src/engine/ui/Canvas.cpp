/*
 * Keeps a list of the active canvases, fits those that cover the screen or a camera's view, and
 * gives the order to draw them in. UpdateAll first refits what may have moved and then runs the
 * layouts, which build on the fitted frames. Root and InDrawingOrder reuse their last answer while
 * the hierarchy's version stays the same; activation, deactivation and SetSortingOrder also drop
 * the sorted list. GetCamera goes by the mode, camera and layer of the outermost canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

/// Never destroyed, because canvases may outlive other statics.
std::vector<Canvas*>& ActiveCanvases() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

/// The hierarchy's version when the canvases were last sorted; nothing when one of them has changed since.
std::optional<std::uint64_t> sortedAt;

// Sibling indexes from below the topmost object down to this one. Compared as lists they follow a
// walk through the tree: {2} comes before {2, 0}, and that before {3}, so a nested canvas lands
// above its surroundings.
std::vector<int> PlaceInTree(const SceneObject& object) {
    std::vector<int> indexes;
    for (const SceneObject* step = &object; step->Parent(); step = step->Parent()) {
        indexes.insert(indexes.begin(), step->SiblingIndex());
    }
    return indexes;
}

} // namespace

ENGINE_REGISTER(Canvas);

Canvas::~Canvas() {
    std::erase(ActiveCanvases(), this);
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Optional("camera", camera);
    fields.Optional("distance", distance);
    fields.Optional("order", order);
}

void Canvas::OnAttached() {
    Fit();
}

// A new parent can make a root of a nested canvas or the reverse, and Fit decides by that whether
// it covers the screen.
void Canvas::OnParentChanged() {
    Fit();
}

void Canvas::OnActivate() {
    ActiveCanvases().push_back(this);
    sortedAt.reset();
    Fit();
}

void Canvas::OnDeactivate() {
    sortedAt.reset();
    std::erase(ActiveCanvases(), this);
}

// The smaller ratio lets the whole design size fit: 1440 x 3200 pixels give 1.33 and 1.67, so the
// factor is 1.33 and Fit makes the canvas 1080 x 2400.
float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / DesignSize;
    return std::min(ratio.x, ratio.y);
}

Canvas* Canvas::On(const SceneObject& object) {
    for (Component& component : object.Components()) {
        if (component.IsWidget() && Widget::Of(component).IsCanvas()) {
            return static_cast<Canvas*>(&Widget::Of(component));
        }
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        if (Canvas* canvas = On(*step)) {
            root = canvas;
        }
    }
    return root;
}

const Canvas& Canvas::Root() const {
    if (std::exchange(rootFoundAt, SceneObject::HierarchyVersion()) != SceneObject::HierarchyVersion()) {
        // The climb begins at the canvas's own object, so it finds at least one canvas and the
        // result is not null.
        root = RootOf(Object());
    }
    return *root;
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) {
        return nullptr;
    }
    if (root.camera) {
        return root.camera;
    }
    return Camera::LastToSee(root.Object().GetLayer());
}

void Canvas::SetCamera(Camera* newCamera) {
    camera = newCamera;
    Fit();
}

Mat4 Canvas::WorldToClip() const {
    const auto viewer = GetCamera();
    return viewer ? viewer->ViewProjection() : ScreenSpace::OverlayToClip();
}

// A canvas that is neither a root nor has an order asks the next one outward; the chain ends at
// the root at the latest, where a missing order counts as 0.
int Canvas::SortingOrder() const {
    return SortsByItself() ? order.value_or(0) : Object().Parent()->GetInParents<Canvas>()->SortingOrder();
}

void Canvas::SetSortingOrder(std::optional<int> newOrder) {
    order = newOrder;
    sortedAt.reset();
}

// The span looks into a static list that the next sorting overwrites, so it is not for keeping.
std::span<Canvas* const> Canvas::InDrawingOrder() {
    static std::vector<Canvas*> sorted;
    if (std::exchange(sortedAt, SceneObject::HierarchyVersion()) == SceneObject::HierarchyVersion()) {
        return sorted;
    }
    struct Ranked {
        int order;
        std::vector<int> place;
        Canvas* canvas;
    };
    std::vector<Ranked> ranking;
    for (Canvas* canvas : ActiveCanvases()) {
        if (canvas->SortsByItself()) {
            ranking.push_back({canvas->SortingOrder(), PlaceInTree(canvas->Object()), canvas});
        }
    }
    std::ranges::sort(ranking, {}, [](const Ranked& entry) { return std::tie(entry.order, entry.place); });

    sorted.resize(ranking.size());
    std::ranges::transform(ranking, sorted.begin(), &Ranked::canvas);
    return sorted;
}

void Canvas::UpdateAll() {
    static std::pair<Vec2i, std::uint64_t> fittedTo;
    const std::pair now(Screen::Size(), SceneObject::HierarchyVersion());
    const bool hasChanged = std::exchange(fittedTo, now) != now;
    for (Canvas* canvas : ActiveCanvases()) {
        // A camera can move without changing the screen or the tree, so its canvases are fitted at
        // each call.
        if (hasChanged || canvas->mode == CanvasMode::Camera) {
            canvas->Fit();
        }
    }
    RectTransform::UpdateLayouts();
}

void Canvas::Influence(WidgetState& state) const {
    if (!IsEnabled()) {
        state.visibleArea = {};
    } else if (order) {
        // What sorts by itself is meant to stand out from its surroundings, so they do not clip it.
        state.visibleArea = ScreenSpace::WholeScreen();
    }
}

void Canvas::Fit() {
    RectTransform& frame = Rectangle();
    const bool didCoverScreen = std::exchange(coversScreen, mode != CanvasMode::World && IsRoot());
    if (!coversScreen) {
        // Undoes what covering the screen had set, once, so that a world or nested canvas can be
        // placed freely afterwards.
        if (didCoverScreen) {
            Object().SetLocalScale(Vec3(1));
            frame.SetAnchors({});
            frame.SetSizeDelta({});
            frame.SetAnchoredPosition({});
        }
        return;
    }

    const Vec2 screen = Screen::Size();
    frame.SetPivot(Vec2(0.5f));
    frame.SetSize(screen / ScaleFactor());
    Vec3 center(screen / 2.0f, 0);
    float scale = ScaleFactor();
    if (const auto viewer = GetCamera()) {
        center = viewer->ViewportToWorldPoint({0.5f, 0.5f, distance});
        // The height that the camera sees at that distance, shared out over the frame's units: at
        // distance 10 and 60 degrees, 11.55 / 2400 = 0.0048. The frame must have its size by now.
        scale = 2 * distance * std::tan(glm::radians(viewer->FieldOfView()) / 2) / frame.Height();
        if (Object().Rotation() != viewer->Object().Rotation()) {
            Object().SetRotation(viewer->Object().Rotation());
        }
    }
    // Moving the canvas makes every widget in it work out its place again.
    if (Object().Position() != center || Object().LocalScale() != Vec3(scale)) {
        Object().SetPosition(center);
        Object().SetLocalScale(Vec3(scale));
    }
}

} // namespace Engine
