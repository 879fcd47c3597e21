/*
 * Simulates a rewarded video service with two routines: one polls for changes of availability, the
 * other takes a request from opening to reward and close, telling of each step by an event.
 * Conditions are read afresh at each step, so they can be switched while the game runs.
 */
#include "platform/videos/LocalVideos.h"

#include "engine/ui/Slider.h"
#include "platform/Platform.h"
#include "platform/SimulatedSheet.h"

#include <charconv>
#include <map>

namespace {

constexpr int NoFill = 509;
constexpr int NoInternet = 520;

// A missing network wins over any video condition. Then a known name is looked up, and last a
// number is read: "NoFill" gives 509, "526" gives 526, and "late" gives nothing, so the video
// plays.
std::optional<int> ErrorOfConditions() {
    static const std::map<std::string, int> codes{{"off", NoFill},
                                                  {"NoFill", NoFill},
                                                  {"NoInternet", NoInternet},
                                                  {"PlacementsAdsCap", 524},
                                                  {"AdUnitAdsCap", 526}};
    if (!Platform::IsWorking("network")) {
        return NoInternet;
    }
    const std::string state = Platform::Condition("video");
    if (const auto named = codes.find(state); named != codes.end()) {
        return named->second;
    }
    int code = 0;
    const bool isNumber = std::from_chars(state.data(), state.data() + state.size(), code).ec == std::errc();
    return isNumber ? std::optional(code) : std::nullopt;
}

} // namespace

void LocalVideos::Initialize(const std::string& /*applicationKey*/) {
    // Without this a second call would leave two watchers, each raising every change.
    watching.Stop();
    watching = Engine::Spawn(*this, WatchAvailability());
}

bool LocalVideos::IsReady() const {
    // Only "off" counts here: under "NoFill" a video seems ready, and Show() then fails.
    return Platform::IsWorking("network") && Platform::Condition("video") != "off";
}

void LocalVideos::Show(const std::string& /*placement*/) {
    // A request during a running one is dropped without an event.
    if (!playing.IsRunning()) {
        playing = Engine::Spawn(*this, Play());
    }
}

Engine::Routine LocalVideos::WatchAvailability() {
    for (bool wasReady = IsReady();;) {
        co_await Engine::RealSeconds(0.25f);
        // The exchange stores the new state and returns the old, so the event carries the new one.
        if (std::exchange(wasReady, IsReady()) != IsReady()) {
            OnAvailabilityChanged.Raise(wasReady);
        }
    }
}

Engine::Routine LocalVideos::Play() {
    co_await Engine::NextFrame();
    if (const std::optional<int> error = ErrorOfConditions()) {
        OnShowFailed.Raise(*error, "The simulated service has no video to show");
        co_return;
    }
    OnOpened.Raise();
    const bool wasWatched = co_await ShowSheet();
    // Read after the sheet has closed, so a change made during the video still counts.
    const bool isRewardLate = Platform::Condition("video") == "late";
    if (wasWatched && !isRewardLate) {
        OnRewarded.Raise();
    }
    OnClosed.Raise();
    if (wasWatched && isRewardLate) {
        co_await Engine::RealSeconds(0.5f);
        OnRewarded.Raise();
    }
}

Engine::Task<bool> LocalVideos::ShowSheet() {
    const float timeScale = Engine::Time::Scale();
    // Must be undone on leaving, to the scale found before, which need not be 1.
    Engine::Time::SetScale(0);
    const Engine::Ref<SimulatedSheet> sheet = SimulatedSheet::Show("UI/Platform/VideoSheet");

    float played = 0;
    while (played < VideoSeconds && sheet && sheet->GivenAnswer() == SimulatedSheet::Answer::None) {
        sheet->GetInChildren<Engine::Slider>()->SetValue(played / VideoSeconds);
        co_await Engine::NextFrame();
        // Unscaled, since scaled time stands still here. A pause holds the bar, but the sheet can
        // still be answered.
        played += isPaused ? 0 : Engine::Time::UnscaledDelta();
    }
    if (sheet) {
        sheet->Object().Destroy();
    }
    Engine::Time::SetScale(timeScale);
    // An answer at 2.5 of the 4 seconds gives false, as does a sheet that vanishes early.
    co_return played >= VideoSeconds;
}
