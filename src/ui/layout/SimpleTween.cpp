#include "engine/ui/Button.h"
#include "ui/layout/UIContentScroller.h"

namespace {

/// Nudges the button on its object aside when it is tapped, and back a second later.
class SimpleTween final : public UIContentScroller {
    void Describe(Engine::Fields& fields) override {
        DescribeMotion(fields);
        fields("offset", offset);
    }

    void OnCreate() override { Get<Engine::Button>()->OnClick.Add(this, &SimpleTween::TweenTransition); }
    /// The layout may have changed while the button was hidden.
    void OnActivate() override { positions.clear(); }

    void OnDeactivate() override {
        if (!positions.empty()) {
            SnapTo(0);
        }
    }

    void TweenTransition() {
        if (positions.empty()) {
            content = Get<Engine::RectTransform>();
            positions = {content->AnchoredPosition(), content->AnchoredPosition() + offset};
        }
        SnapTo(0);
        if (transitionRoutine.CanStart()) {
            transitionRoutine.Start(Nudge());
        }
    }

    Engine::Routine Nudge() {
        TweenTo(1);
        co_await Engine::Seconds(1);
        TweenTo(0);
    }

    Engine::Vec2 offset{0};
    UniqueCoroutine transitionRoutine{*this};
};

} // namespace

ENGINE_REGISTER(SimpleTween);
