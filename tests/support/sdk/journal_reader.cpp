#include "support/sdk/journal_reader.h"

#include <algorithm>
#include <set>

#include "platform/files/file.h"
#include "platform/text/strings.h"
#include "sdk/local/journal.h"

namespace Testing {
namespace {

using Platform::Json;

std::vector<Json> LinesOf(std::string_view sdk) {
    std::vector<Json> lines = JournalLines();
    std::erase_if(lines, [sdk](const Json& line) { return line["sdk"].AsString() != sdk; });
    return lines;
}

}  // namespace

std::vector<Json> JournalLines() {
    std::vector<Json> lines;
    for (const std::string& text : Platform::Split(Platform::ReadFile(Sdk::Journal::path()).value_or(""), '\n')) {
        if (!text.empty()) lines.push_back(Json::Parse(text));
    }
    return lines;
}

std::vector<Json> Recorded(std::string_view sdk, std::string_view event) {
    std::vector<Json> params;
    for (const Json& line : LinesOf(sdk)) {
        if (line["event"].AsString() == event) params.push_back(line["params"]);
    }
    return params;
}

Json LastParams(std::string_view sdk, std::string_view event) {
    std::vector<Json> params = Recorded(sdk, event);
    return params.empty() ? Json() : std::move(params.back());
}

std::string LastRecorded(std::string_view sdk, std::string_view event) {
    const Json params = LastParams(sdk, event);
    return params.isNull() ? "" : params.Dump();
}

std::vector<std::string> ReportedEvents() {
    std::vector<std::string> events;
    // This SDK gets every event with its label as it is.
    for (const Json& line : LinesOf("rangers")) {
        const Json& label = line["params"]["label"];
        const std::string text = label.isNull() ? "" : ":" + (label.isString() ? label.AsString() : label.Dump());
        events.push_back(line["event"].AsString() + text);
    }
    return events;
}

void ClearJournal() {
    std::filesystem::remove(Sdk::Journal::path());
}

std::size_t JournalMark() {
    return JournalLines().size();
}

std::vector<std::string> FlowSince(std::size_t mark) {
    struct Row {
        std::string receivers;
        std::string event;
        Json params;
        bool fromRangers = false;
    };
    static const std::set<std::string, std::less<>> kAnalytics = {"facebook",     "talkingData", "rangers",  "embed",
                                                                  "gameanalysis", "firebase",    "appsflyer"};
    const std::vector<Json> lines = JournalLines();
    std::vector<Row> rows;
    for (std::size_t i = std::min(mark, lines.size()); i < lines.size(); ++i) {
        const std::string& sdk = lines[i]["sdk"].AsString();
        std::string event = lines[i]["event"].AsString();
        const bool isAnalytics = kAnalytics.contains(sdk);
        if (sdk == "gameanalysis" && event.find(':') != std::string::npos) event.resize(event.find(':'));
        const bool joins = isAnalytics && !rows.empty() && rows.back().event == event &&
                           kAnalytics.contains(rows.back().receivers.substr(0, rows.back().receivers.find('+'))) &&
                           ("+" + rows.back().receivers + "+").find("+" + sdk + "+") == std::string::npos;
        if (!joins) {
            rows.push_back({sdk, event, lines[i]["params"], sdk == "rangers"});
            continue;
        }
        Row& row = rows.back();
        row.receivers += "+" + sdk;
        if (sdk == "rangers" && !row.fromRangers) {
            row.params = lines[i]["params"];
            row.fromRangers = true;
        }
    }
    std::vector<std::string> flow;
    for (const Row& row : rows) flow.push_back(row.receivers + " " + row.event + " " + row.params.Dump());
    return flow;
}

}  // namespace Testing
