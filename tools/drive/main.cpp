// The game on a stepped clock, played by a script. See docs/testing.md.

#include "app/StartGame.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/scene/Template.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Launch.h"
#include "engine/system/WindowLoop.h"
#include "engine/text/Localization.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace Engine;

namespace {

struct DriveOptions {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::string utc;
    std::string zone;
    std::string shownTemplate;
    std::string language;
    std::string script = "-";
    bool isVerbose = false;
    bool keepsGoing = false;
    bool checksHands = false;
    bool isInWindow = false;
};

/// The simulated clocks are kept in the data folder, so that a second run follows the first: the wall clock, and the
/// boot clock in seconds and which boot it is.
std::filesystem::path ClockFile() {
    return Application::DataFolder() / "DriveClock";
}

/// --utc sets the wall clock, also on a run that follows another on the same boot. The local time is UTC, unless a zone
/// is named.
void StartClock(const std::string& utc, const std::string& zone) {
    std::istringstream kept(Files().Read(ClockFile()).value_or("2030-01-07T12:00:00Z"));
    std::string wall;
    double sinceBoot = 0;
    std::int64_t boot = 0;
    kept >> wall >> sinceBoot >> boot;
    const auto start = DateTime::FromIso(utc.empty() ? wall : utc);
    if (!start) {
        throw std::invalid_argument("--utc: expected something like 2030-01-07T12:00:00Z");
    }
    if (zone.empty()) {
        WallClock::Simulate(*start);
    } else {
        setenv("TZ", zone.c_str(), 1);
        tzset();
        WallClock::Simulate(*start, std::nullopt);
    }
    if (boot > 0) {
        WallClock::ResumeBoot(boot, TimeSpan::FromSeconds(sinceBoot));
    }
}

/// Where the clocks stand when the next run starts. The file keeps the wall clock in whole seconds, and the boot clock
/// moves on by as much.
std::string NextClock(const Driver::Closing& closing) {
    const std::string wall = WallClock::UtcNow().AddSeconds(closing.seconds).ToString();
    const TimeSpan passed = *DateTime::FromIso(wall) - WallClock::UtcNow();
    if (closing.reboots) {
        // The machine has been up for half a minute when the game starts again, or less if it was closed for less.
        return fmt::format("{} {} {}", wall, std::clamp(passed.TotalSeconds(), 0.0, 30.0),
                           WallClock::SimulatedBoot() + 1);
    }
    return fmt::format("{} {} {}", wall, (WallClock::SinceBoot() + std::max(passed, TimeSpan{})).TotalSeconds(),
                       WallClock::SimulatedBoot());
}

/// Stands a template alone on a stage: a widget on its canvas, anything else before its camera.
void Show(const std::string& path) {
    const Template& shown = Load<Template>(path);
    const auto stage = Instantiate(Template::Parse(R"(
        children:
          Camera: {position: [0, 6, -30], Camera: {depth: -100, sky: ["#3b82e6", "#cfe6fa"]}}
          Canvas: {Canvas: {order: -100}})"));
    const auto& parts = shown.Root().components;
    const bool isWidget = !parts.empty() && parts.front().make == Registry::FindComponent("RectTransform");
    Instantiate(shown, isWidget ? stage->Find("Canvas") : stage)->SetActive(true);
}

/// Stops at the first line that fails, and shows what a player would have seen then.
std::optional<Ending> Play(Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line); std::fflush(stdout)) {
        try {
            ++number;
            if (const Ending ending = RunLine(driver, line); ending != Ending::None) {
                return ending;
            }
        } catch (const std::exception& error) {
            driver.Look();
            fmt::print("FAILED at {:.1f} s, line {}: {}: {}\n", Time::Real(), number, line, error.what());
            return std::nullopt;
        }
    }
    return Ending::Quit;
}

/// The shown template in a real window, on the real clock and with no script. At the end it prints what `look` would.
int RunInWindow(const DriveOptions& options) {
    if (options.shownTemplate.empty()) {
        throw std::invalid_argument("--window: shows a template, and needs --show");
    }
    setenv("LANG", options.language.empty() ? "en" : options.language.c_str(), true);
    // What is on screen at the end, for a test that moves things with the real mouse.
    Tracked listener;
    Application::OnQuitting().Add(&listener, [] { Driver::Look(); });
    return Engine::RunInWindow(options.launch, "Novaquill " + options.shownTemplate, [&] {
        Localization::SetCurrentLanguageCode(Localization::DeviceLanguageCode());
        Show(options.shownTemplate);
    });
}

int Run(const DriveOptions& options) {
    if (options.isInWindow) {
        return RunInWindow(options);
    }
    std::ifstream file;
    if (options.script != "-" && (file.open(options.script), !file)) {
        throw std::runtime_error("The script " + options.script + " cannot be read");
    }
    Application::Configure(options.launch.ApplicationOptions());
    const DataFolderLock lock(Application::DataFolder(), Application::CloudFolder());
    Log::SetPrintedLevel(options.isVerbose ? Log::Level::Info : Log::Level::Warning);
    Screen::Resize(options.launch.size, options.launch.insets.x, options.launch.insets.y);
    Random::Seed(options.seed);
    StartClock(options.utc, options.zone);
    setenv("LANG", options.language.empty() ? "en" : options.language.c_str(), true);

    // Nothing here can show a page or write a mail.
    Tracked host;
    Application::OnOpenUrl().Add(&host, [](const std::string& url) { Application::OnUrlNotOpened().Raise(url); });

    Driver driver;
    driver.SetStopsAtErrors(!options.keepsGoing);
    if (options.checksHands) {
        driver.SetChecksHands();
    }
    if (options.shownTemplate.empty()) {
        StartGame();
    } else {
        Localization::SetCurrentLanguageCode(Localization::DeviceLanguageCode());
        Show(options.shownTemplate);
    }

    const auto ending = Play(driver, file.is_open() ? file : std::cin);
    Files().WriteAtomically(ClockFile(), NextClock(driver.ClosingTime()));
    if (ending == Ending::Crash) {
        // What was handed to the disk arrives, so that the same script always leaves the same files.
        Worker::Drain();
        std::_Exit(driver.HasLoggedError() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    Application::Shutdown();
    return ending && !driver.HasLoggedError() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Novaquill from a script, as fast as the processor allows", "novaquill-drive");
    DriveOptions options;
    options.launch.AddFlags(parser, "novaquill-drive");
    parser.add_option("--seed", options.seed, "The seed of the game's random numbers");
    parser.add_option("--utc", options.utc, "The wall clock at the start, as 2030-01-07T12:00:00Z");
    parser.add_option("--zone", options.zone, "The device's time zone, as Europe/Berlin; UTC if none is named");
    parser.add_option("--language", options.language, "The device's language, as a code such as ja");
    parser.add_option("--show", options.shownTemplate, "Shows one template in place of the game");
    parser.add_flag("--verbose", options.isVerbose, "Prints the whole log");
    parser.add_flag("--keep-going", options.keepsGoing, "Plays on after a logged error, and fails at the end");
    parser.add_flag("--strict", options.checksHands,
                    "Autoplay reads each page, and fails where a tutorial hand cannot be followed");
    parser.add_flag("--window", options.isInWindow, "Shows the template in a real window, on the real clock");
    parser.add_option("script", options.script, "The script's file, or - for standard input");
    return RunProgram(parser, argc, argv, [&] { return Run(options); });
}
