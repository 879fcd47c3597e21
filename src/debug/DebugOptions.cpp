/*
 * Builds the one list of debug options and turns typed values into text functions, so that the
 * console needs to know nothing of their types. The sections add their entries during
 * construction. Every write made through AddValue parses the text, calls the setter and then
 * raises PropertyChanged.
 */
#include "debug/DebugOptions.h"

#include "app/GameSession.h"
#include "engine/core/Codec.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"

namespace {

void SetTargetFps(int framesPerSecond) {
    constexpr int PlatformDefault = -1;
    constexpr int Unplayable = 10;
    // Values from 0 to 10 and negative ones other than -1 are ignored, so a slip of the finger
    // can't slow the game until the console is hard to use.
    if (framesPerSecond == PlatformDefault || framesPerSecond > Unplayable) {
        Engine::Application::SetTargetFrameRate(framesPerSecond);
    }
}

} // namespace

DebugOptions& DebugOptions::Current() {
    static DebugOptions current;
    return current;
}

// Runs inside the initialisation of the static in Current(), so the sections must use the
// reference they are given; calling Current() from here would re-enter that initialisation.
DebugOptions::DebugOptions() {
    AddValue<float>("TimeScale", Engine::Time::Scale, Engine::Time::SetScale);
    AddProgressOptions(*this);
    AddSaveOptions(*this);
    AddPrizeOptions(*this);
    AddCompanionOptions(*this);
    AddAchievementOptions(*this);
    AddValue<int>("TargetFps", Engine::Application::TargetFrameRate, SetTargetFps);
}

const DebugOption& DebugOptions::Get(std::string_view name) const {
    const auto found = std::ranges::find(options, name, &DebugOption::name);
    if (found == options.end()) {
        throw std::out_of_range(fmt::format("There is no option {}.", name));
    }
    return *found;
}

void DebugOptions::AddButton(std::string name, std::function<void()> press) {
    options.push_back({.name = std::move(name), .press = std::move(press)});
}

template <class T>
void DebugOptions::AddValue(std::string name, std::function<T()> read, std::function<void(T)> write) {
    auto writeText = [this, name, write](const std::string& text) {
        T value{};
        // Throws on a bad text before anything is written or announced, so the old value stays.
        Engine::ReadValue(Engine::Data(text), value, {});
        write(value);
        PropertyChanged.Raise(name);
    };
    options.push_back({.name = name, .read = [read] { return Engine::ToText(read()); }, .write = std::move(writeText)});
}

// The template's body is visible only in this file, so other files rely on this instantiation to
// link with the int version.
template void DebugOptions::AddValue(std::string, std::function<int()>, std::function<void(int)>);

const int& DebugOptions::AddParameter(std::string name) {
    // A deque keeps its elements in place when it grows at the end; a vector could move them and
    // break the references held by the buttons.
    int& parameter = parameters.emplace_back();
    AddValue<int>(std::move(name), [&parameter] { return parameter; }, [&parameter](int value) { parameter = value; });
    return parameter;
}

void DebugOptions::AddGameValue(std::string name, std::function<int()> read, std::function<void(int)> write) {
    AddValue<int>(std::move(name), [read] { return GameSession::Current() ? read() : 0; }, std::move(write));
}
