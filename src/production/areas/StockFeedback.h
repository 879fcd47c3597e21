#pragma once

#include "engine/scene/Component.h"
#include "foundation/Number.h"

namespace Engine {
class Label;
}

/// A number in the world that tells how much load is in one place. It sits on the same object as its work area, and
/// starts with the load that was saved on the area's source bench.
class StockFeedback : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    virtual Engine::Event<Number>& LoadChanged() const = 0;
    virtual void ShowStock(bool /*isEmpty*/) {}

private:
    void UpdateResourceText(Number current);

    Engine::Ref<Engine::Label> currentResources;
    Engine::Color emptyTextColor;
};

/// Shows what waits on an area's source bench: a number, a sign, and boxes or barrels.
class FeedbackFloor final : public StockFeedback {
private:
    void Describe(Engine::Fields& fields) override;
    Engine::Event<Number>& LoadChanged() const override;
    void ShowStock(bool isEmpty) override;

    Engine::Ref<Engine::SceneObject> loadSign;
    Engine::Ref<Engine::SceneObject> emptySign;
    Engine::Ref<Engine::SceneObject> resources;
    Engine::Ref<Engine::SceneObject> fuelBarrels;
};

/// Shows what the elevator's cage holds.
class FeedbackElevator final : public StockFeedback {
private:
    Engine::Event<Number>& LoadChanged() const override;
};
