/*
 * Queues what the window feeds and releases it frame by frame. Pointer reports wait in order until
 * BeginFrame applies them to the one touch, stopping after a report that starts or ends it. Keys,
 * wheel and text gather in pending and replace current as a whole. The polling functions read that
 * settled state, and a captor hides the touch and the keys from callers that do not go through
 * Uncaptured.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>

namespace Engine::Input {
namespace {

struct PointerReport {
    TouchPhase phase;
    Vec2 position;
};

struct Keyboard {
    unsigned keys = 0;
    float wheel = 0;
    std::string text;
};

std::deque<PointerReport> reports;
std::optional<Touch> touch;
Vec2 pointerPosition{};
Keyboard pending;
Keyboard current;
bool isBlocked = false;
Ref<const Tracked> captor;

unsigned Bit(Key key) {
    return 1u << static_cast<unsigned>(key);
}

/// Returns whether the report uses up this frame.
bool Apply(const PointerReport& report) {
    // A cancel carries no position of its own, so the last known one stands.
    if (report.phase != TouchPhase::Canceled) {
        pointerPosition = report.position;
    }
    if (!touch) {
        if (report.phase == TouchPhase::Began && !isBlocked) {
            touch = Touch{.position = pointerPosition, .phase = TouchPhase::Began};
        }
        // A hover move or a blocked landing starts no touch and leaves the frame free for the next
        // report.
        return touch.has_value();
    }
    const bool moved = pointerPosition != touch->position;
    // Moves within a frame add up: going from x 0 to 10 and then to 15 gives a delta of 15.
    touch->delta += pointerPosition - touch->position;
    touch->position = pointerPosition;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        touch->phase = report.phase;
    } else if (moved) {
        touch->phase = TouchPhase::Moved;
    }
    return touch->IsOver();
}

} // namespace

const std::optional<Touch>& CurrentTouch() {
    static const std::optional<Touch> none;
    return IsCaptured() ? none : touch;
}

Vec2 PointerPosition() {
    return pointerPosition;
}

float Wheel() {
    return current.wheel;
}

bool KeyPressed(Key key) {
    return !IsCaptured() && Uncaptured::KeyPressed(key);
}

bool BackPressed() {
    return KeyPressed(Key::Back);
}

const std::string& TypedText() {
    return current.text;
}

void SetBlocked(bool blocked) {
    isBlocked = blocked;
}

bool IsBlocked() {
    return isBlocked;
}

void Capture(const Tracked& owner) {
    captor = &owner;
}

bool IsCaptured() {
    return captor != nullptr;
}

const std::optional<Touch>& Uncaptured::CurrentTouch() {
    return touch;
}

bool Uncaptured::KeyPressed(Key key) {
    return (current.keys & Bit(key)) != 0;
}

bool Uncaptured::BackPressed() {
    return Uncaptured::KeyPressed(Key::Back);
}

void FeedPointerDown(Vec2 position) {
    reports.push_back({TouchPhase::Began, position});
}

void FeedPointerMove(Vec2 position) {
    reports.push_back({TouchPhase::Moved, position});
}

void FeedPointerUp(Vec2 position) {
    reports.push_back({TouchPhase::Ended, position});
}

void FeedPointerCancel() {
    reports.push_back({TouchPhase::Canceled, {}});
}

void FeedWheel(float notches) {
    pending.wheel += notches;
}

void FeedKey(Key key) {
    pending.keys |= Bit(key);
}

void FeedText(std::string_view text) {
    pending.text += text;
}

void BeginFrame() {
    current = std::exchange(pending, {});
    if (isBlocked) {
        current = {};
    }

    if (touch && touch->IsOver()) {
        touch.reset();
    } else if (touch) {
        touch->delta = {};
        touch->phase = isBlocked ? TouchPhase::Canceled : TouchPhase::Stationary;
        // The queue waits for the next frame, because this one already shows the cancel.
        if (isBlocked) {
            return;
        }
    }
    // A press and a release fed together take two frames, Began and then Ended. The report that
    // used up the frame is popped as well, since the loop steps before it tests.
    for (bool frameUsed = false; !frameUsed && !reports.empty(); reports.pop_front()) {
        frameUsed = Apply(reports.front());
    }
}

} // namespace Engine::Input
