#pragma once

#include "engine/core/Curve.h"
#include "foundation/routines/UniqueCoroutine.h"

/// A rectangle that a ScaleTweener resizes, between the size it was made with and a multiple of that.
class ScaleTweeningElement final : public Engine::Component {
public:
    void Setup(float maxExpansion) { expansion = maxExpansion; }
    /// From 0, the initial size, to 1, the largest.
    void SetSizeDelta(float delta);

private:
    std::optional<Engine::Vec2> initialSize;
    float expansion = 1;
};

/// Makes a group of rectangles breathe until it is stopped or deactivated. They keep the size that they have then.
class ScaleTweener final : public Engine::Component {
public:
    float MaxExpansionRate() const { return maxExpansionRate; }
    void SetMaxExpansionRate(float rate) { maxExpansionRate = rate; }

    void Tween();
    void Stop() { pulsateRoutine.Stop(); }
    bool Active() const { return pulsateRoutine.IsRunning(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override { Stop(); }
    Engine::Routine Pulsate();

    std::vector<Engine::Ref<ScaleTweeningElement>> elements;
    float maxExpansionRate = 1.5f;
    /// In cycles a second.
    float pulseSpeed = 1;
    Engine::Curve curve{{{0, 0}, {0.5f, 1}, {1, 0}}};

    UniqueCoroutine pulsateRoutine{*this};
};
