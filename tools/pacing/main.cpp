// Plays the balance tables and prints when launches and hangars fall. See docs/pacing.md.

#include "pacing/Buyer.h"

#include <CLI/CLI.hpp>

namespace {

constexpr double Minute = Settings::MINUTES_TO_SECONDS;
constexpr double Day = Settings::DAYS_TO_SECONDS;
constexpr double Never = std::numeric_limits<double>::infinity();

// Fractions are cut off, not rounded: 2 minutes and 5.9 seconds read "2m 05s". From one hour on,
// days count from 1 and hours from 0, so 26 hours read "day 2, hour 2".
std::string Moment(double time) {
    // This test has to come first, because infinity cannot be cast to int.
    if (time == Never) {
        return "never";
    }
    if (time < 60 * Minute) {
        return fmt::format("{}m {:02}s", static_cast<int>(time / Minute), static_cast<int>(std::fmod(time, Minute)));
    }
    return fmt::format("day {}, hour {}", static_cast<int>(time / Day) + 1,
                       static_cast<int>(std::fmod(time, Day) / Settings::HOURS_TO_SECONDS));
}

std::string NameOf(HangarId hangar) {
    return BalanceDatabase::GenerateDefault().GetHangarBalance(hangar)->LocalizedHangarName();
}

void PrintLaunches(const Chronicle& chronicle, std::size_t count) {
    fmt::print("| Launch | When | Hangar | Mission | Coins a second |\n|---|---|---|---|---|\n");
    int number = 0;
    // Taking more launches than there are simply ends at the last one.
    for (const Chronicle::Launch& launch : chronicle.launches | std::views::take(count)) {
        fmt::print("| {} | {} | {} | {} | {} |\n", ++number, Moment(launch.time), NameOf(launch.hangar),
                   launch.mission + 1, launch.income.ToNiceString());
    }
}

void PrintOpenings(const Chronicle& chronicle) {
    fmt::print("\n| Hangar | Opens | Launches in all | Launches in the one before | Its coins a second |\n"
               "|---|---|---|---|---|\n");
    for (const Chronicle::Opening& opening : chronicle.openings) {
        fmt::print("| {} | {} | {} | {} | {} |\n", NameOf(opening.hangar), Moment(opening.time), opening.launches,
                   opening.previousMissions, opening.previousIncome.ToNiceString());
    }
}

void PrintVisits(const Chronicle& chronicle) {
    for (const Chronicle::Visit& visit : chronicle.visits) {
        fmt::print("{}, {} launches, {} coins: {}\n", Moment(visit.time), visit.launches, visit.wallet.ToNiceString(),
                   visit.newest);
    }
}

// An event that did not happen counts as infinitely late, so a target with an upper limit fails
// without a check of its own, and Moment prints "never".
template <class Events>
double TimeOf(const Events& events, std::size_t index) {
    return index < events.size() ? events[index].time : Never;
}

/// What it costs to bring one work area of each kind on Earth to the highest level.
Number PriceOfHighestLevels() {
    Number price;
    for (const auto& kind : Engine::EnumEntries<Workstation>()) {
        // Stops one short of the highest level, from which there is nothing left to buy. With a
        // highest level of 4 it would add the prices at levels 1, 2 and 3.
        for (int level = 1; level < EngineerBalance::MAX_LEVEL; ++level) {
            price += BalanceDatabase::GenerateDefault()
                         .GetWorkAreaBalance(HangarId::FirstHangar, kind.value, 0, level)
                         ->UpgradeCost();
        }
    }
    return price;
}

/// Says whether all of them hold.
bool PrintTargets(const Buyer& buyer) {
    bool allHold = true;
    // Prints its row whether the target holds or not, and one miss keeps allHold false for good.
    // The measured value is generic because some rows pass text and others a count.
    const auto report = [&allHold](std::string_view target, const auto& measured, bool holds) {
        fmt::print("| {} | {} | {} |\n", target, measured, holds ? "yes" : "NO");
        allHold = allHold && holds;
    };
    // These names bind by position, so they have to follow the order of the fields in Chronicle.
    const auto& [launches, openings, visits, longestWait, totalEarned] = buyer.GetChronicle();
    // The first hangar has no opening, so index 0 belongs to the second one and the last lies at
    // the hangar count minus 2: with 5 hangars, at index 3.
    const double lastOpening = TimeOf(openings, BalanceDatabase::GenerateDefault().GetAllHangarsBalance().size() - 2);
    // The largest element is looked up by its mission number, which the table reads as a count of
    // launches. There must be at least one hangar, since the maximum of an empty range is
    // undefined.
    const int mostMissions = std::ranges::max(buyer.Hangars(), {}, &SimulatedHangar::Mission).Mission();
    const Number highestLevels = PriceOfHighestLevels();

    fmt::print("\n| Target | Measured | Holds |\n|---|---|---|\n");
    report("First launch within 4 minutes", Moment(TimeOf(launches, 0)), TimeOf(launches, 0) <= 4 * Minute);
    report("The Moon within 25 minutes", Moment(TimeOf(openings, 0)), TimeOf(openings, 0) <= 25 * Minute);
    report("No wait above 60 s in the first hour", Moment(longestWait), longestWait <= Minute);
    report("Third hangar on day 1 or 2", Moment(TimeOf(openings, 1)), TimeOf(openings, 1) < 2 * Day);
    // Both ends matter here: opening the last hangar on day 20 misses the target just as never
    // opening it does.
    report("Last hangar after 30 to 60 days", Moment(lastOpening), lastOpening >= 30 * Day && lastOpening <= 60 * Day);
    report("200 launches", launches.size(), launches.size() >= 200);
    report("1e36 earned", totalEarned.ToNiceString(), totalEarned >= Number(1e36));
    report("Level 1000 in each kind is affordable", highestLevels.ToNiceString(), highestLevels < totalEarned);
    report("14 launches in one hangar", mostMissions, mostMissions >= 14);
    return allHold;
}

} // namespace

int main(int argc, char** argv) {
    // The default follows the balance tables, so the run aims for every hangar in them. Ending it
    // early with a smaller count or fewer days can leave later targets unreached, and the program
    // then reports failure.
    int hangarCount = static_cast<int>(BalanceDatabase::GenerateDefault().GetAllHangarsBalance().size());
    int days = 90;
    std::size_t shownLaunches = 20;
    bool showsVisits = false;

    CLI::App app("Plays Novaquill's balance tables as a sensible player would. Fails if a pacing target is missed.");
    app.add_option("--hangars", hangarCount, "Stop when so many are open");
    app.add_option("--days", days, "Stop after so many")->capture_default_str();
    app.add_option("--launches", shownLaunches, "List so many")->capture_default_str();
    app.add_flag("--visits", showsVisits, "Describe the newest hangar at the end of each visit");
    // This macro returns from main by itself on --help or a bad argument, so nothing is played in
    // that case.
    CLI11_PARSE(app, argc, argv);

    Buyer buyer;
    buyer.Play(hangarCount, days);
    if (showsVisits) {
        PrintVisits(buyer.GetChronicle());
    }
    PrintLaunches(buyer.GetChronicle(), shownLaunches);
    PrintOpenings(buyer.GetChronicle());
    // The exit status carries the verdict, so a script can check the balance without reading the
    // tables.
    return PrintTargets(buyer) ? EXIT_SUCCESS : EXIT_FAILURE;
}
