#pragma once

/// What the hangar's framing weighs first where the screen cannot show all that takes a touch whole in the open: what
/// the moment needs, with the rest in part under the HUD where it must be; or that nothing shows in part, with what the
/// moment needs a drag away where it must be.
enum class FramingPriority { Needs, Whole };
