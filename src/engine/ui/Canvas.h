#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace Engine {

class Camera;

enum class CanvasMode { Overlay, Camera, World };

inline EnumTable<CanvasMode> NamesOf(CanvasMode) {
    return {{CanvasMode::Overlay, "overlay"}, {CanvasMode::Camera, "camera"}, {CanvasMode::World, "world"}};
}

/// The root of a tree of widgets. An overlay canvas covers the screen and a camera canvas its camera's view, both
/// scaled so that the design size fits; a world canvas is a rectangle in the scene. A canvas inside another takes the
/// outer one's mode, and only serves to give its part a sorting order of its own.
class Canvas final : public Widget {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    Canvas() { isCanvas = true; }
    ~Canvas() override;

    /// Screen pixels to one design pixel on overlay and camera canvases.
    static float ScaleFactor();
    /// The object's own canvas, or null: `Get<Canvas>()` without a cast for each component.
    static Canvas* On(const SceneObject& object);
    /// The outermost canvas around an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    /// The outermost canvas around it, or itself. It is looked for again only once the tree has changed.
    const Canvas& Root() const;
    CanvasMode Mode() const { return Root().mode; }
    /// The camera that it shows in: the one given, or else the last to draw of those that see its layer. Null for an
    /// overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Camera* newCamera);
    Mat4 WorldToClip() const;

    /// Higher is on top. A nested canvas without an order of its own has that of the canvas around it.
    int SortingOrder() const;
    void SetSortingOrder(std::optional<int> newOrder);
    /// Whether it is drawn by itself, and not as a part of the canvas around it.
    bool SortsByItself() const { return order || IsRoot(); }

    /// The active canvases that sort by themselves, from the bottom to the top.
    static std::span<Canvas* const> InDrawingOrder();
    /// Fits every canvas to the screen and runs the layouts that are due. The frame loop calls it.
    static void UpdateAll();

    void Influence(WidgetState& state) const override;

private:
    void Describe(Fields& fields) override;
    void OnAttached() override;
    void OnParentChanged() override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool IsRoot() const { return &Root() == this; }
    void Fit();

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float distance = 10;
    std::optional<int> order;
    bool coversScreen = false;
    mutable const Canvas* root = nullptr;
    /// The hierarchy's version when the root was found.
    mutable std::uint64_t rootFoundAt = 0;
};

} // namespace Engine
