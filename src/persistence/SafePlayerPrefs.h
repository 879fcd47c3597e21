#pragma once

#include <future>
#include <string>

/// The stored preferences, for any thread. Each call runs on the main thread (at once, if it is made there), one at a
/// time and in order, and its future has the result or the exception. Nobody is blocked unless they wait for that.
namespace SafePlayerPrefs {

std::future<bool> HasKey(std::string key);
std::future<int> GetInt(std::string key, int defaultValue = 0);
std::future<float> GetFloat(std::string key, float defaultValue = 0);
std::future<std::string> GetString(std::string key, std::string defaultValue = {});

std::future<void> SetInt(std::string key, int value);
std::future<void> SetFloat(std::string key, float value);
std::future<void> SetString(std::string key, std::string value);

std::future<void> DeleteKey(std::string key);
std::future<void> DeleteAll();
std::future<void> Save();

} // namespace SafePlayerPrefs
