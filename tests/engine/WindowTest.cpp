/*
 * Counts the worker threads that Mesa's llvmpipe renderer runs for a window, with LP_NUM_THREADS
 * unset, 3 and 1. The count comes from the thread names that Linux lists under /proc. For each
 * case the variable is set first, then the window is made, and then the count is polled until it
 * matches or time runs out.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using namespace Engine;

namespace {

int SoftwareRendererThreadsNow() {
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // A thread that ends between the listing and this read leaves the name empty, and so is
        // not counted.
        std::getline(std::ifstream(task.path() / "comm"), name);
        threads += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    return threads;
}

/// Each thread names itself once it runs, which on a busy machine can come a while after the window is made.
int SoftwareRendererThreads(int expected) {
    // After five seconds the last count is returned as it is, so a wrong number fails the test
    // instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int threads = SoftwareRendererThreadsNow();
    while (threads != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        threads = SoftwareRendererThreadsNow();
    }
    return threads;
}

/// Sets or clears a variable for one test, and puts back what was there.
class Variable {
public:
    Variable(const char* newName, std::optional<std::string> value) : name(newName) {
        if (const char* old = getenv(name)) {
            // Copied, because a later setenv may overwrite the text that getenv points to.
            before = old;
        }
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

bool IsOnTheSoftwareRenderer() {
    // glGetString needs a current context, which the window provides until the comparison is done.
    const Window window("Test", {16, 16}, Window::Visibility::Hidden);
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

TEST(Window, OnTheSoftwareRendererTakesAFewThreadsUnlessThePlayerChoseACount) {
    if (!IsOnTheSoftwareRenderer()) {
        GTEST_SKIP() << "The thread count is the software renderer's.";
    }
    constexpr int FewThreads = 6;
    struct Case {
        std::optional<std::string> chosen;
        int threads;
    };
    for (const auto& [chosen, threads] :
         {Case{std::nullopt, std::min(static_cast<int>(std::thread::hardware_concurrency()), FewThreads)}, Case{"3", 3},
          Case{"1", 1}}) {
        // Destroyed in reverse order: the window goes first, so its threads are not counted in the
        // next case.
        const Variable variable("LP_NUM_THREADS", chosen);
        const Window window("Test", {16, 16}, Window::Visibility::Hidden);
        EXPECT_EQ(SoftwareRendererThreads(threads), threads) << chosen.value_or("none chosen");
    }
}

} // namespace
