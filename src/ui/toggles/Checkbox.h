#pragma once

#include "ui/toggles/KestToggle.h"

/// A button that flips between on and off, swapping the sprites of its images.
class Checkbox final : public ButtonSwitch {
public:
    Engine::Event<bool> OnChange;

    void SetSelected(bool value);

private:
    void Describe(Engine::Fields& fields) override;
    void OnClick() override { SetSelected(!Selected()); }
    void ShowState() override;

    std::vector<ToggleableImage> targets;
};
