#pragma once

#include <cstddef>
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

/// How many lines the journal holds now: where a flow's slice will begin.
std::size_t JournalMark();

/// The journal from that mark on, a row for each call that went out, so that a test can compare the whole sequence
/// of a flow: "RECEIVERS EVENT PARAMS". One call that the analytics hub hands to several adapters in a row is one
/// row, its receivers joined by "+" in the order they got it ("talkingData+rangers+gameanalysis"), with the
/// parameters as the "rangers" adapter got them, or else the first. Each other receiver belongs to the row only when
/// it got what its adapter makes of that call, its event's name included (the label in "EVENT:LABEL", the label
/// under the adapter's own key, numbers as texts); one that got anything else is a row of its own, as it got it,
/// after the call's row. Any other SDK's call is a row of its own.
std::vector<std::string> FlowSince(std::size_t mark);

}  // namespace Testing
