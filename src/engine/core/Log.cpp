/*
 * Each message is printed at once on the thread that wrote it, then queued under a mutex. On the
 * main thread the queue is handed to the listeners straight away; messages from other threads wait
 * there until the next delivery on the main thread. Printing and listening are separate paths, so
 * the printed level filters nothing that listeners receive.
 */
#include "engine/core/Log.h"

#include "engine/core/Worker.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Engine::Log {
namespace {

struct Hub {
    Hub() { printer.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Event<const Message&> onMessage;
    std::mutex mutex;
    std::vector<Message> undelivered;
    bool isDelivering = false;
};

/// Never destroyed, so that destructors may log at exit.
Hub& TheHub() {
    static Hub& hub = *new Hub;
    return hub;
}

// Error and Exception share one printed level, so choosing Exception as the lowest still prints
// errors.
spdlog::level::level_enum PrintedAs(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

void Publish(Message message) {
    Hub& hub = TheHub();
    hub.printer.log(PrintedAs(message.level),
                    message.origin.empty() ? message.text : fmt::format("{} (in {})", message.text, message.origin));
    {
        const std::scoped_lock lock(hub.mutex);
        hub.undelivered.push_back(std::move(message));
    }
    if (Worker::IsMainThread()) {
        Deliver();
    }
}

} // namespace

Event<const Message&>& OnMessage() {
    return TheHub().onMessage;
}

void Write(Level level, std::string text) {
    Publish({level, std::move(text)});
}

void Exception(std::string_view origin, const std::exception& error) {
    Publish({Level::Exception, error.what(), std::string(origin), TypeName(typeid(error))});
}

void Deliver() {
    Hub& hub = TheHub();
    // A listener that writes on the main thread comes back here through Publish; the flag ends
    // that inner call and leaves its message queued.
    if (std::exchange(hub.isDelivering, true)) {
        return;
    }
    // What a listener writes waits for the next delivery, so a listener that always writes cannot loop.
    std::vector<Message> batch;
    {
        const std::scoped_lock lock(hub.mutex);
        // Swapping keeps the lock short: listeners run without it, so their own writes can take
        // it.
        batch.swap(hub.undelivered);
    }
    for (const Message& message : batch) {
        try {
            hub.onMessage.Raise(message);
        } catch (const std::exception& error) {
            // This goes straight to the printer, since Publish would queue the failure for the
            // same listener again.
            hub.printer.error("A log listener failed: {}", error.what());
        }
    }
    hub.isDelivering = false;
}

void SetPrintedLevel(Level level) {
    TheHub().printer.set_level(PrintedAs(level));
}

} // namespace Engine::Log
