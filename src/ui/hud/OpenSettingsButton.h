#pragma once

#include "engine/scene/Component.h"

/// The header's button that opens the settings screen.
class OpenSettingsButton final : public Engine::Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void ShowSettings();

private:
    void OnCreate() override;
};
