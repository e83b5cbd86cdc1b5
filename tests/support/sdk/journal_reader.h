#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace Testing {

/// Every line of "analytics.jsonl" ({"sdk", "event", "params"}), oldest first.
std::vector<Platform::Json> JournalLines();

/// The parameters of each line of "analytics.jsonl" from that SDK with that event, oldest first.
std::vector<Platform::Json> Recorded(std::string_view sdk, std::string_view event);

/// The parameters of the last such line; null when there is none.
Platform::Json LastParams(std::string_view sdk, std::string_view event);

/// The same as JSON text; empty when there is none.
std::string LastRecorded(std::string_view sdk, std::string_view event);

/// "EVENT" or "EVENT:LABEL" of everything that the analytics hub has sent, oldest first.
std::vector<std::string> ReportedEvents();

void ClearJournal();

}  // namespace Testing
