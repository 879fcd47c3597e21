/*
 * Turns one line of a drive script into actions on the Driver. The line is split into words, the
 * first word picks a command from a table, and the command reads its own arguments by position. A
 * missing argument, a target out of reach or a wait that runs out throws DriveFailure, which is
 * left to the caller of RunLine. Words that end the run are handled before the table, since they
 * yield an Ending instead of acting.
 */
#include "drive/Script.h"

#include "debug/DebugOptions.h"
#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Seek.h"
#include "engine/core/Data.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"
#include "platform/telemetry/Journal.h"

#include <regex>

namespace {

/// The words of a line. A text in double quotes is one word, and keeps its quotes.
class Words {
public:
    // A word that starts with # ends the line, so a comment needs no column of its own, while a #
    // inside quotes or within a word is kept. The line tap "New game" # start gives two words, tap
    // and "New game" with its quotes.
    explicit Words(const std::string& line) {
        static const std::regex word(R"("[^"]*"|\S+)");
        for (std::sregex_iterator at(line.begin(), line.end(), word), end; at != end && at->str()[0] != '#'; ++at) {
            words.push_back(at->str());
        }
    }

    bool Has(std::size_t index) const { return index < words.size(); }

    const std::string& operator[](std::size_t index) const {
        // Commands do not count their words first; they rely on this throw to report a missing
        // argument.
        if (!Has(index)) {
            throw DriveFailure("the line is too short");
        }
        return words[index];
    }

    std::string Unquoted(std::size_t index) const {
        const std::string& word = (*this)[index];
        return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
    }

    float Number(std::size_t index) const { return Engine::Data((*this)[index]).AsFloat(); }
    // The fallback stands in for a missing word, not for one that is there but unreadable.
    float Number(std::size_t index, float fallback) const { return Has(index) ? Number(index) : fallback; }

private:
    std::vector<std::string> words;
};

/// Seconds from a length such as "1d12h" or "15m42s".
double ParseDuration(const std::string& text) {
    static const std::regex part(R"((\d+(?:\.\d+)?)([dhms]))");
    static const std::map<char, double> units{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    // The whole text is matched before any part is added up, because the search below would skip
    // over stray characters. A bare 90 is refused for want of a unit. 1d12h gives 86400 + 43200 =
    // 129600, and repeated units add up.
    if (!std::regex_match(text, std::regex(R"((\d+(\.\d+)?[dhms])+)"))) {
        throw DriveFailure(fmt::format("{} is no length of time", text));
    }
    double seconds = 0;
    for (std::sregex_iterator at(text.begin(), text.end(), part), end; at != end; ++at) {
        seconds += std::stod((*at)[1]) * units.at((*at)[2].str()[0]);
    }
    return seconds;
}

/// After the count of hangars and days come windows: a hangar, and the earliest and the latest moment of its opening.
void PlayCampaign(Driver& driver, const Words& words) {
    std::vector<OpeningWindow> windows;
    // Windows come in threes, from index 3 on. A group cut short throws while it is read, before
    // the campaign begins.
    for (std::size_t index = 3; words.Has(index); index += 3) {
        windows.push_back({HangarId(words[index]), ParseDuration(words[index + 1]), ParseDuration(words[index + 2])});
    }
    Campaign(driver, Engine::ToInt(words.Number(1)), Engine::ToInt(words.Number(2)), windows);
}

// Visibility is asked only after the touch point has failed, to tell a covered target from an
// absent one in the message.
Engine::Vec2 Reach(const Driver& driver, const std::string& target) {
    if (const auto point = driver.TouchPoint(target)) {
        return *point;
    }
    throw DriveFailure(driver.IsVisible(target) ? "something else would get the touch" : "it is not visible");
}

// The third word of the line is the limit in seconds, 60 if left out, so until, gone and press
// share that position.
void WaitFor(Driver& driver, const Words& words, const std::function<bool()>& condition) {
    if (!driver.PlayUntil(condition, words.Number(2, 60))) {
        throw DriveFailure("the time ran out");
    }
}

// A button is pressed whatever words follow. Any other option is written if a value is given and
// printed if not. The frame at the end runs with the change in place before the next line.
void UseOption(Driver& driver, const Words& words) {
    const DebugOption& option = DebugOptions::Current().Get(words[1]);
    if (option.IsButton()) {
        option.press();
    } else if (words.Has(2)) {
        option.write(words[2]);
    } else {
        fmt::print("{} = {}\n", option.name, option.read());
    }
    driver.Step();
}

/// The words after the journal's name are events, which it must hold in that order, with or without others between.
void RequireEvents(const Words& words) {
    // Background work has to finish before the journal is read, or an event just sent could still
    // be missing from the file.
    Engine::Worker::Drain();
    const std::string journal = Engine::Files().Read(Journal::PathOf(words[1])).value_or("");
    // Each search starts one character past the start of the last match, so an event named twice
    // must have been sent twice. If the journal holds a, b, c, then a c passes and c a fails. A
    // journal that cannot be read counts as empty, and the first event named fails.
    for (std::size_t index = 2, position = 0; words.Has(index); ++index, ++position) {
        position = journal.find(fmt::format(R"("call":"event","name":"{}")", words[index]), position);
        if (position == std::string::npos) {
            throw DriveFailure(fmt::format("event {} of the line, {}, was not sent", index - 1, words[index]));
        }
    }
}

using Command = void (*)(Driver&, const Words&);

// The lambdas become plain function pointers, so those listed here cannot capture anything. The
// ones passed to WaitFor may capture by reference, because it returns before the words go away.
const std::map<std::string_view, Command> Commands{
    {"wait", [](Driver& driver, const Words& words) { driver.Play(words.Number(1)); }},
    {"until",
     [](Driver& driver, const Words& words) { WaitFor(driver, words, [&] { return driver.IsVisible(words[1]); }); }},
    {"gone",
     [](Driver& driver, const Words& words) { WaitFor(driver, words, [&] { return !driver.IsVisible(words[1]); }); }},
    {"tap", [](Driver& driver, const Words& words) { driver.Tap(Reach(driver, words[1])); }},
    {"press",
     [](Driver& driver, const Words& words) {
         WaitFor(driver, words, [&] { return driver.TouchPoint(words[1]).has_value(); });
         // Long enough for a popup to have scaled in.
         driver.Play(0.3f);
         // The point is looked up again after the pause, since the target may have moved or been
         // covered while the popup scaled in.
         driver.Tap(Reach(driver, words[1]));
     }},
    {"hold", [](Driver& driver, const Words& words) { driver.Tap(Reach(driver, words[1]), words.Number(2)); }},
    {"drag",
     [](Driver& driver, const Words& words) {
         // Both ends are resolved before the drag begins, so the end must be within reach already
         // at the start.
         driver.Drag(Reach(driver, words[1]), Reach(driver, words[2]), words.Number(3, 0.3f));
     }},
    {"seek", [](Driver& driver, const Words& words) { SeekInHangar(driver, words[1]); }},
    {"back", [](Driver& driver, const Words&) { driver.Back(); }},
    {"away", [](Driver& driver, const Words& words) { driver.Away(words.Number(1)); }},
    {"clock", [](Driver& driver, const Words& words) { driver.MoveClock(words.Number(1)); }},
    {"look", [](Driver& driver, const Words&) { driver.Look(); }},
    {"clear", [](Driver& driver, const Words&) { driver.RequireInTheOpen(); }},
    {"shot", [](Driver& driver, const Words& words) { driver.Shoot(words.Unquoted(1)); }},
    {"autoplay",
     [](Driver& driver, const Words& words) {
         if (words[1] == "until") {
             // A word with a leading digit is taken as a count even if the enum parser would
             // accept it. So 5 means five in all, +3 means three from now, and a step's name plays
             // up to that step.
             AutoplayUntilVisible(driver, words[2]);
         } else if (const auto step = Engine::ParseEnum<TutorialStepId>(words[1]); step && !std::isdigit(words[1][0])) {
             AutoplayInto(driver, *step, words.Number(2, 0));
         } else {
             Autoplay(driver, std::stoi(words[1]), words[1].starts_with('+') ? Counting::FromNow : Counting::InAll);
         }
     }},
    {"launch", [](Driver& driver,
                  const Words& words) { AutoplayIn(driver, HangarId(words[1]), Engine::ToInt(words.Number(2, 1))); }},
    {"campaign", PlayCampaign},
    {"monkey", [](Driver& driver, const Words& words) { Monkey(driver, Engine::ToInt(words.Number(1))); }},
    {"option", UseOption},
    {"console",
     [](Driver& driver, const Words&) {
         Engine::Input::FeedKey(Engine::Key::Console);
         driver.Step(2);
     }},
    {"sent", [](Driver&, const Words& words) { RequireEvents(words); }},
    {"service", [](Driver&, const Words& words) { Platform::SetCondition(words[1], words[2]); }},
    {"expect", [](Driver& driver, const Words& words) { driver.Expect(words.Unquoted(1)); }},
};

} // namespace

// A blank line or one with nothing but a comment does nothing.
Ending RunLine(Driver& driver, const std::string& line) {
    const Words words(line);
    if (!words.Has(0)) {
        return Ending::None;
    }
    if (words[0] == "quit" || words[0] == "crash") {
        return words[0] == "quit" ? Ending::Quit : Ending::Crash;
    }
    if (words[0] == "closed") {
        if (words.Number(1) < 0 || (words.Has(2) && words[2] != "reboot")) {
            throw DriveFailure("expected closed SECONDS [reboot]");
        }
        // The check above lets no third word but reboot through, so its presence is enough here:
        // closed 3600 reboot gives 3600 seconds and a restart.
        driver.Close({.seconds = words.Number(1), .reboots = words.Has(2)});
        return Ending::Quit;
    }
    const auto command = Commands.find(words[0]);
    if (command == Commands.end()) {
        throw DriveFailure("there is no such command");
    }
    command->second(driver, words);
    // Some commands, such as sent, run no frame that would raise a logged error. Checking here
    // pins the error on the line that caused it, not on a later one.
    driver.ThrowIfErrorWasLogged();
    return Ending::None;
}
