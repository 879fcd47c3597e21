#include "engine/system/UrlOpener.h"

#include "engine/core/Event.h"
#include "engine/system/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

/// The addresses that each opener reported as not opened, once it has ended.
std::vector<std::string> NotOpenedBy(const std::string& program) {
    Engine::Tracked listener;
    std::vector<std::string> notOpened;
    Engine::Application::OnUrlNotOpened().Add(&listener, [&](const std::string& url) { notOpened.push_back(url); });
    Engine::UrlOpener opener(program);
    opener.Open("https://example.com/a b?x=1");
    // Long enough for a process to start and end on a loaded machine.
    for (int poll = 0; poll < 500 && opener.IsWaiting(); ++poll) {
        opener.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return notOpened;
}

TEST(UrlOpener, TellsOfAnAddressThatNoOpenerCouldShow) {
    const std::vector<std::string> address{"https://example.com/a b?x=1"};
    EXPECT_EQ(NotOpenedBy("no-such-opener-here"), address) << "none installed";
    EXPECT_EQ(NotOpenedBy("false"), address) << "one that gives up";
    EXPECT_TRUE(NotOpenedBy("true").empty()) << "one that found a browser";
}

} // namespace
