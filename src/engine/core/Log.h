#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// The log hub. Any thread may write; listeners always hear on the main thread, and may themselves write.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Message {
    Level level = Level::Info;
    std::string text;
    /// For an exception: the hook, routine or callback that it escaped from, and its type.
    std::string origin;
    std::string exceptionType;
};

Event<const Message&>& OnMessage();

void Write(Level level, std::string text);
void Exception(std::string_view origin, const std::exception& error);

/// Hands what other threads wrote to the listeners. The frame loop calls it.
void Deliver();
/// Messages below this level still reach the listeners, but are not printed.
void SetPrintedLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log

namespace Engine {

/// Runs a callback; an exception ends it, is logged with its origin, and goes no further.
template <class Callback>
void Guard(std::string_view origin, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(origin, error);
    }
}

} // namespace Engine
