#include "drive/Driver.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"

#include "engine/core/Worker.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "inventory/drops/DropItem.h"
#include "missions/screens/RocketUI.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/companion/CompanionViews.h"
#include "ui/hud/PersistentUI.h"

using namespace Engine;

namespace {

int FramesIn(float seconds) {
    return RoundToInt(seconds / Frame::Interval);
}

std::optional<Vec2> ParsePoint(std::string_view target) {
    Vec2 point;
    char rest = 0;
    if (std::sscanf(std::string(target).c_str(), "%f,%f%c", &point.x, &point.y, &rest) != 2) {
        return std::nullopt;
    }
    return Vec2(point.x, static_cast<float>(Screen::Height()) - point.y);
}

void CollectByPath(SceneObject& object, const std::string& ending, std::vector<Ref<SceneObject>>& found) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending) &&
        ScreenSurvey::VisibleArea(object)) {
        found.emplace_back(object);
    }
    for (SceneObject& child : object.Children()) {
        CollectByPath(child, ending, found);
    }
}

std::vector<Ref<SceneObject>> VisibleObjects(std::string_view target) {
    std::vector<Ref<SceneObject>> found;
    if (target.starts_with('"')) {
        for (const ScreenSurvey::Item& item : ScreenSurvey::Items()) {
            if (item.text == target.substr(1, target.size() - 2)) {
                found.push_back(item.object);
            }
        }
        return found;
    }
    for (SceneObject* scene : Scenes::All()) {
        CollectByPath(*scene, fmt::format("/{}", target), found);
    }
    return found;
}

/// Whether the object belongs to the HUD's bars, which stay over the hangar as it scrolls.
bool IsInHudBars(const SceneObject& object) {
    const auto session = GameSession::Current();
    const auto hud = session ? session->PersistentUI() : nullptr;
    return hud && (object.IsInside(hud->Header()->Object()) || object.IsInside(hud->Footer()->Object()));
}

/// Whether the object is a thing of the hangar, or a button over it. What a worker drops comes and goes where it falls.
bool IsInHangar(const SceneObject& object) {
    const auto hangar = SpaceCenterSession::Current();
    const auto screen = hangar ? hangar->RocketUI() : nullptr;
    return object.Get<RectTransform>() ? screen && object.IsInside(screen->Object()) : !object.GetInParents<DropItem>();
}

/// Whether the object is in the companion's small bubble, which stands beside the game and must leave its buttons free.
/// Its full-screen button and its dialogue are meant to stop every touch while they show.
bool IsInHint(const SceneObject& object) {
    const auto hint = object.GetInParents<Kestrune::Tutorial::TutorialCompanionSmall>();
    return hint && hint->IsBubble(object);
}

/// The companion as a whole, which the game keeps under the tutorial.
const SceneObject* Companion() {
    const auto session = GameSession::Current();
    const auto tutorial = session ? session->Tutorial() : nullptr;
    return tutorial ? tutorial->Object().Find("Companion").Get() : nullptr;
}

} // namespace

Driver::Driver() {
    Log::OnMessage().Add(this, &Driver::HandleMessage);
}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Background work always takes exactly one frame here, so that a run repeats.
        Worker::Drain();
        Frame::Step();
        ThrowIfErrorWasLogged();
    }
}

void Driver::Play(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
    for (const double deadline = Time::Real() + seconds; !condition(); Play(0.1f)) {
        if (Time::Real() >= deadline) {
            return false;
        }
    }
    return true;
}

bool Driver::IsVisible(std::string_view target) const {
    return !VisibleObjects(target).empty();
}

std::optional<Vec2> Driver::TouchPoint(std::string_view target) const {
    if (const auto point = ParsePoint(target)) {
        return point;
    }
    for (const SceneObject* object : VisibleObjects(target)) {
        if (const auto point = TouchPoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::TouchPoint(const SceneObject& object) {
    const auto area = ScreenSurvey::VisibleArea(object);
    const SceneObject* const handler = area ? EventSystem::HandlerAt(area->Center()).Get() : nullptr;
    if (handler && (handler->IsInside(object) || object.IsInside(*handler))) {
        return area->Center();
    }
    return std::nullopt;
}

void Driver::Tap(Vec2 point, float heldSeconds) {
    Input::FeedPointerDown(point);
    Step(std::max(2, FramesIn(heldSeconds)));
    Input::FeedPointerUp(point);
    Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedPointerDown(from);
    Step();
    for (int frame = 1, frames = std::max(1, FramesIn(seconds)); frame <= frames; ++frame) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::FeedPointerUp(to);
    Step(2);
}

void Driver::Back() {
    Input::FeedKey(Key::Back);
    Step(2);
}

void Driver::Away(double seconds) {
    WhilePaused([seconds] { WallClock::Advance(TimeSpan::FromSeconds(seconds)); });
}

void Driver::MoveClock(double seconds) {
    WhilePaused([seconds] { WallClock::Move(TimeSpan::FromSeconds(seconds)); });
}

void Driver::WhilePaused(const std::function<void()>& meanwhile) {
    Application::SetPaused(true);
    Worker::Drain();
    meanwhile();
    Application::SetPaused(false);
    Step();
}

void Driver::Look() {
    for (const ScreenSurvey::Item& item : ScreenSurvey::Items()) {
        const Rect& area = item.area;
        Data::List rectangle;
        for (const float value :
             {area.min.x, static_cast<float>(Screen::Height()) - area.max.y, area.Width(), area.Height()}) {
            rectangle.emplace_back(std::int64_t{RoundToInt(value)});
        }
        Data::Map line{{"path", Data(item.object->Path())}, {"text", Data(item.text)}, {"rect", Data(rectangle)}};
        if (item.isTappable) {
            line.emplace_back("enabled", Data(item.isEnabled));
        }
        if (item.isCovered) {
            line.emplace_back("covered", Data(true));
        }
        fmt::print("{}\n", Data(std::move(line)).ToJson());
    }
}

void Driver::RequireInTheOpen() {
    // Just inside its edges, where a thing half under a bar or a button would meet it first.
    constexpr float Inset = 3;
    constexpr std::array<Vec2, 9> Probes{
        {{0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}}};
    std::string faults;
    // Covered here means covered by anything but the companion.
    const SceneObject* const companion = Companion();
    for (const ScreenSurvey::Item& item : ScreenSurvey::Items(companion)) {
        // Nothing may be drawn over what a hint says.
        if (!item.isTappable && item.isCovered && IsInHint(*item.object)) {
            faults += fmt::format("\nthe hint's \"{}\" at {:.0f},{:.0f} is drawn under something", item.text,
                                  item.area.Center().x, static_cast<float>(Screen::Height()) - item.area.Center().y);
            continue;
        }
        // A screen or a speech over the hangar covers it for a while, and is no part of its framing. A hint's bubble is
        // no such speech: it must leave free every button that nothing else covers, on a screen too.
        const bool isFramed = IsInHangar(*item.object) || IsInHudBars(*item.object);
        const bool isOnAScreen = !item.isCovered && item.object->Get<RectTransform>();
        if (!item.isTappable || !item.isEnabled || !(isFramed || isOnAScreen) ||
            (companion && item.object->IsInside(*companion))) {
            continue;
        }
        const Rect inner{item.area.min + Inset, item.area.max - Inset};
        for (const Vec2& probe : Probes) {
            const Vec2 point = inner.IsEmpty() ? item.area.Center() : glm::mix(inner.min, inner.max, probe);
            const Ref<SceneObject> handler = EventSystem::HandlerAt(point);
            // Things of the hangar may touch one another at their edges, and so may those of the bars, as a tab that
            // wiggles to invite a tap does; what matters is the HUD's bars or a hint over the hangar's, and anything of
            // the hangar or the bars over their middle.
            const bool isOver = handler && !handler->IsInside(*item.object) && !item.object->IsInside(*handler);
            const bool isMiddle = probe == Probes.front();
            const bool isBarOver = isOver && IsInHudBars(*handler) && (isMiddle || !IsInHudBars(*item.object));
            if (isOver && ((IsInHint(*handler) && !item.isCovered) ||
                           (isFramed && (isBarOver || (isMiddle && IsInHangar(*handler)))))) {
                faults += fmt::format("\n{} at {:.0f},{:.0f} is under {}", item.object->Path(), point.x,
                                      static_cast<float>(Screen::Height()) - point.y, handler->Path());
                break;
            }
        }
    }
    if (!faults.empty()) {
        throw DriveFailure("a tappable thing or a hint is not whole in the open:" + faults);
    }
}

void Driver::Shoot(const std::filesystem::path& file) {
    if (!renderer) {
        window = std::make_unique<Window>("Novaquill", Screen::Size(), Window::Visibility::Hidden);
        renderer = std::make_unique<Renderer>(*window);
    }
    renderer->Draw();
    renderer->SavePng(file);
    Log::Info("{}: {} draw calls, {} triangles", file.string(), renderer->DrawCalls(), renderer->Triangles());
}

void Driver::HandleMessage(const Log::Message& message) {
    const auto matches = [&](const std::string& text) { return message.text.find(text) != std::string::npos; };
    // Analytics notes each exception in an error line of its own. The exception was judged already.
    const bool isNoteOfException = message.text.starts_with("LogException Type: ");
    if (message.level >= Log::Level::Error && !isNoteOfException && std::ranges::none_of(expectedErrors, matches)) {
        hasLoggedError = true;
        newError = newError.value_or(message.text);
    }
}

void Driver::ThrowIfErrorWasLogged() {
    if (const auto error = std::exchange(newError, std::nullopt); error && stopsAtErrors) {
        throw DriveFailure("an error was logged: " + *error);
    }
}
