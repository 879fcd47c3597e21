#pragma once

#include <string>
#include <string_view>

/// Small stored values by key, in one file of the data folder. Main thread only.
/// A change is written in the background at the end of its frame.
namespace Engine::Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);
void DeleteAll();

/// Queues the write now, if anything has changed.
void Commit();
/// Forgets what is in memory, so that the next use reads the data folder again.
void Unload();

} // namespace Engine::Preferences
