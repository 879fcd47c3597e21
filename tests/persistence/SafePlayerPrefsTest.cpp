/*
 * Checks that preference calls made on another thread wait for the main thread's next step and
 * keep their order, and that stored text which is no finite float gives the caller's default.
 */
#include "persistence/SafePlayerPrefs.h"

#include "foundation/routines/MainThread.h"
#include "support/EngineTest.h"

#include <thread>

using SafePlayerPrefsTest = EngineTest;

TEST_F(SafePlayerPrefsTest, CallsFromAnotherThreadRunInOrderAtTheNextFrame) {
    MainThread::Initialize();
    std::future<float> volume;
    std::thread([&] {
        SafePlayerPrefs::SetFloat("volume", 0.1f);
        SafePlayerPrefs::SetFloat("volume", 0.7f);
        volume = SafePlayerPrefs::GetFloat("volume");
    }).join();
    // Asked on the main thread, this is answered at once, while the writes still wait.
    EXPECT_FALSE(SafePlayerPrefs::HasKey("volume").get());
    Step();
    EXPECT_EQ(volume.get(), 0.7f);
}

TEST_F(SafePlayerPrefsTest, AFloatThatIsNoNumberOrEndlessGivesTheDefault) {
    MainThread::Initialize();
    // 1e39 is a valid number but beyond the largest float, about 3.4e38.
    for (const char* stored : {"NaN", "inf", "-Infinity", "1e39", "loud"}) {
        SafePlayerPrefs::SetString("volume", stored);
        std::future<float> volume = SafePlayerPrefs::GetFloat("volume", 0.5f);
        Step(2);
        EXPECT_EQ(volume.get(), 0.5f) << stored;
    }
}
