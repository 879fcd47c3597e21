#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// Stands in for a tab's button while its centre is open. Tapping it does what the back key does.
class ReturnTab final : public Engine::Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void Close();

private:
    void OnCreate() override;
    Engine::Button& Button() const;
};
