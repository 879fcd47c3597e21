#pragma once

#include "engine/core/Enum.h"

/// The colours that a button can take at run time.
enum class ButtonColors { Blue, Green, Purple, Red, Yellow };

inline Engine::EnumTable<ButtonColors> NamesOf(ButtonColors) {
    using enum ButtonColors;
    return {{Blue, "Blue"}, {Green, "Green"}, {Purple, "Purple"}, {Red, "Red"}, {Yellow, "Yellow"}};
}
