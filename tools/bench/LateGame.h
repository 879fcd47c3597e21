#pragma once

#include <filesystem>

/// The whole game on a temporary data folder that holds the late-game save: fifteen hangars at their full height.
class LateGame {
public:
    LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;
    ~LateGame();

    /// Frames are not waited for, so this takes only as long as the work in them. Throws if the map does not open.
    void PlayToTheMap() const;
    /// Goes on into the last hangar, with every worker hired and a leader's boost running.
    void PlayToTheFullestHangar() const;
    static void Play(float seconds);

private:
    std::filesystem::path folder;
};
