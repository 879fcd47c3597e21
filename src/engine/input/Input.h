#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger, or the mouse while its button is down. Positions are screen pixels with y up.
struct Touch {
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Canceled;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Console };

/// What the player is doing in this frame. The game follows one finger at a time.
namespace Input {

/// Present from the frame in which the finger lands to the one in which it lifts.
const std::optional<Touch>& CurrentTouch();
/// Where the pointer was last seen, down or not.
Vec2 PointerPosition();
/// Notches turned in this frame; positive is away from the player.
float Wheel();
bool KeyPressed(Key key);
bool BackPressed();
const std::string& TypedText();

/// While blocked, nothing that is fed arrives, and a finger that was down is canceled.
void SetBlocked(bool blocked);
bool IsBlocked();

/// For something that covers the whole screen. For as long as the owner lives, code that polls sees no touch and no
/// key; touches still go to whatever is under them.
void Capture(const Tracked& owner);
bool IsCaptured();

/// The same input, captured or not.
namespace Uncaptured {
const std::optional<Touch>& CurrentTouch();
bool KeyPressed(Key key);
bool BackPressed();
} // namespace Uncaptured

// The window feeds these at any time. They take effect in order from the next frame, with at most one landing or
// lifting in a frame, so that even the quickest tap is seen by code that polls.
void FeedPointerDown(Vec2 position);
void FeedPointerMove(Vec2 position);
void FeedPointerUp(Vec2 position);
/// Ends the touch without a click, as when the window loses focus.
void FeedPointerCancel();
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string_view text);

/// Applies what was fed. The frame loop calls it first.
void BeginFrame();

} // namespace Input
} // namespace Engine
