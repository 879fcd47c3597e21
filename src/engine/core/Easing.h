#pragma once

#include "engine/core/Enum.h"

namespace Engine {

/// A way from 0 to 1.
enum class Easing { Smooth, Linear, Step, In, Out, InBack, OutBack, OutBounce, OutElastic };

EnumTable<Easing> NamesOf(Easing);

float Ease(Easing easing, float fraction);

} // namespace Engine
