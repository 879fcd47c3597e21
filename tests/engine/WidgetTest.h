#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

/// An overlay canvas on a 540x960 screen, so that one design pixel is half a screen pixel, and a finger to touch it.
class WidgetTest : public EngineTest {
public:
    WidgetTest() : canvas(Make("Canvas: {}")) {}

    /// Adds a template to the canvas, laid out.
    Engine::Ref<Engine::SceneObject> Show(const std::string& yaml) {
        root = Make(yaml, canvas);
        Step();
        return root;
    }

    /// A component in the template that was shown last.
    template <class T>
    T& At(std::string_view path) const {
        return *root->Find(path)->Get<T>();
    }

    /// In whole screen pixels: left, bottom, right, top.
    std::array<int, 4> Edges(std::string_view path) const {
        const auto [min, max] = At<Engine::RectTransform>(path).ScreenRect();
        using Engine::RoundToInt;
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    static void Tap(Engine::Vec2 point) {
        Engine::Input::FeedPointerDown(point);
        Engine::Input::FeedPointerUp(point);
        Step(3);
    }

    /// Lands and moves, and leaves the finger down.
    static void Pull(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
        Engine::Input::FeedPointerDown(from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::FeedPointerMove(Engine::Lerp(from, to, static_cast<float>(frame) / frames));
            Step();
        }
    }

    static void Lift() {
        Engine::Input::FeedPointerUp(Engine::Input::PointerPosition());
        Step(2);
    }

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::SceneObject> root;
};
