#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/json.h"

/// What the local services were asked to report or to do: "analytics.jsonl" in the data folder, a line per call.
namespace Sdk::Journal {

/// A file that would grow past this becomes "analytics.previous.jsonl", in place of the one before.
inline constexpr std::uintmax_t kMaxBytes = 1 << 20;

/// Appends `{"sdk", "event", "params"}`. Keys and passwords never belong in it. A line that can't be written is lost,
/// with one warning for the run.
void Record(std::string_view sdk, std::string_view event, Platform::Json::Object params = {});

std::filesystem::path path();

}  // namespace Sdk::Journal
