#pragma once

#include <string>
#include <string_view>

/// Small values by key, kept in "preferences.json" in the data folder and loaded on first use. A damaged file is kept
/// aside and reported; so is one with a value that fits no kind, which alone starts afresh while the rest is kept. A
/// key holds one kind of value: asking for another kind gives the default. Any thread may call.
namespace Platform::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is refused with an error entry.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Replaces the file durably when something has changed; the frame loop does so on pause and at quit. A failure is
/// logged and gives false, and the next call tries again.
bool Save();

/// Forgets what is in memory, saved or not, as the end of the process would. The next use reads the file.
void Unload();

}  // namespace Platform::Preferences
