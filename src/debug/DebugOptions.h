#pragma once

#include "engine/core/Event.h"

#include <string>

/// One entry of the testers' list: a button, or a value that can be read and written.
struct DebugOption {
    bool IsButton() const { return press != nullptr; }

    std::string name;
    std::function<void()> press;
    std::function<std::string()> read;
    /// Throws DataError for a text that is not a number of the value's kind.
    std::function<void(const std::string&)> write;
};

/// The testers' cheats, save states and shortcuts, in the order in which the console lists them. They act on whatever
/// game is running, and the list outlives every reload. Nothing in the game uses them.
class DebugOptions {
public:
    /// Carries the name of a value that has been written.
    Engine::Event<const std::string&> PropertyChanged;

    static DebugOptions& Current();

    const std::vector<DebugOption>& All() const { return options; }
    /// Throws std::out_of_range for a name that no option has.
    const DebugOption& Get(std::string_view name) const;

    void AddButton(std::string name, std::function<void()> press);
    /// For int and float.
    template <class T>
    void AddValue(std::string name, std::function<T()> read, std::function<void(T)> write);
    /// A number that only a button reads. It starts at 0 and stays where it is in memory.
    const int& AddParameter(std::string name);
    /// A value of the running game, which reads 0 while there is none.
    void AddGameValue(std::string name, std::function<int()> read, std::function<void(int)> write);

private:
    DebugOptions();

    std::vector<DebugOption> options;
    std::deque<int> parameters;
};

// The sections of the list, each in a file of its own.
void AddProgressOptions(DebugOptions& options);
void AddSaveOptions(DebugOptions& options);
void AddPrizeOptions(DebugOptions& options);
void AddCompanionOptions(DebugOptions& options);
void AddAchievementOptions(DebugOptions& options);
