/*
 * Packs each preference operation into a closure and returns the future that the main thread's
 * scheduler gives for it. Floats are kept as text, so that pair goes through strings, while the
 * others forward to the call of their own kind.
 */
#include "persistence/SafePlayerPrefs.h"

#include "engine/core/Codec.h"
#include "engine/system/Preferences.h"
#include "foundation/routines/MainThread.h"

namespace SafePlayerPrefs {

namespace Preferences = Engine::Preferences;

std::future<bool> HasKey(std::string key) {
    // The key is captured by value, since the task may run after this function has returned and
    // its parameter is gone.
    return MainThread::ScheduleTask([=] { return Preferences::Has(key); });
}

std::future<int> GetInt(std::string key, int defaultValue) {
    return MainThread::ScheduleTask([=] { return Preferences::GetInt(key, defaultValue); });
}

std::future<float> GetFloat(std::string key, float defaultValue) {
    return MainThread::ScheduleTask([=] {
        // A text that is no number, or an endless one, leaves the default, as in every file that the game wrote.
        float value = defaultValue;
        // A missing key skips the parsing, so the default stands.
        if (Preferences::Has(key)) {
            Engine::ReadValue(Engine::Data(Preferences::GetString(key)), value,
                              Engine::ReadContext{.isStored = true}.Member(key));
        }
        return value;
    });
}

std::future<std::string> GetString(std::string key, std::string defaultValue) {
    return MainThread::ScheduleTask([=] { return Preferences::GetString(key, defaultValue); });
}

std::future<void> SetInt(std::string key, int value) {
    return MainThread::ScheduleTask([=] { Preferences::SetInt(key, value); });
}

// The text is the shortest that reads back as the same float: 0.1f is stored as "0.1".
std::future<void> SetFloat(std::string key, float value) {
    return SetString(std::move(key), fmt::to_string(value));
}

std::future<void> SetString(std::string key, std::string value) {
    return MainThread::ScheduleTask([=] { Preferences::SetString(key, value); });
}

std::future<void> DeleteKey(std::string key) {
    return MainThread::ScheduleTask([=] { Preferences::Delete(key); });
}

std::future<void> DeleteAll() {
    return MainThread::ScheduleTask(Preferences::DeleteAll);
}

// Takes its turn behind the setters called before it.
std::future<void> Save() {
    return MainThread::ScheduleTask(Preferences::Commit);
}

} // namespace SafePlayerPrefs
