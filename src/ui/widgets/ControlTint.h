#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Button;
}

/// How a control that cannot be used looks.
namespace ControlTint {

inline constexpr float DISABLED_ALPHA = 0.66f;
inline constexpr Engine::Color DisabledColor = Engine::Color::White().WithAlpha(DISABLED_ALPHA);

/// Sets the button's flag, and tints every graphic under it white or DisabledColor.
void SetInteractable(Engine::Button& button, bool interactable);

} // namespace ControlTint
