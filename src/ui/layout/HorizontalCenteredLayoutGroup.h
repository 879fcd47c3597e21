#pragma once

#include "engine/scene/Component.h"

/// Shows the first few of the rectangles below it, in a row that is centred on its origin. It lays out only when asked.
class HorizontalCenteredLayoutGroup final : public Engine::Component {
public:
    void UpdateLayout(int enabledCount);

private:
    void Describe(Engine::Fields& fields) override { fields.Optional("paddingX", paddingX); }
    void OnCreate() override;

    /// The gap is a hundred times this, divided by the group's width.
    float paddingX = 0;
    bool isSet = false;
};
