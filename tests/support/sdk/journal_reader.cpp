#include "support/sdk/journal_reader.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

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

namespace {

/// The analytics adapters that the hub fans a game event out to.
const std::set<std::string, std::less<>> kAnalytics = {"facebook",     "talkingData", "rangers",  "embed",
                                                       "gameanalysis", "firebase",    "appsflyer"};

/// The event's name without the label that the game-analytics adapter writes into it.
std::string_view BaseName(std::string_view event) {
    return event.substr(0, event.find(':'));
}

/// A value as the adapters that take only texts write it.
std::string TextOf(const Json& value) {
    if (value.isString()) return value.AsString();
    if (value.isInteger()) return std::to_string(value.AsInt64());
    if (value.isNumber()) return fmt::format("{}", value.AsDouble());
    return value.isNull() ? "" : value.Dump();
}

Json AsTexts(const Json& params) {
    Json texts = Json::Object{};
    for (const auto& [key, value] : params.AsObject()) texts.Set(key, TextOf(value));
    return texts;
}

Json WithMembers(Json first, const Json& then) {
    for (const auto& [key, value] : then.AsObject()) first.Set(key, value);
    return first;
}

/// The line that an adapter writes for the call that the data platform got as `params`: an event with a label
/// ({"label": L}, or {"null": "null"} for none) or with a map of members. "EVENT PARAMS".
std::string LineFor(std::string_view sdk, std::string_view event, const Json& params) {
    const bool labelled =
        params.size() == 1 && (params.Find("label") || (params.Find("null") && params["null"] == Json("null")));
    const auto line = [event](std::string_view name, const Json& sent) {
        return fmt::format("{} {}", name.empty() ? event : name, sent.Dump());
    };
    if (sdk == "rangers") return line("", params);
    if (!labelled) {
        if (sdk == "facebook") return line("", WithMembers(params, Json::Object{{"_valueToSum", 1.0}}));
        if (sdk == "talkingData") return line("", WithMembers(Json::Object{{"_label", "label"}}, params));
        if (sdk == "gameanalysis") return line("", params);
        return line("", AsTexts(params));
    }
    const Json* label = params.Find("label");
    const std::string text = label ? TextOf(*label) : "";
    if (sdk == "facebook") {
        return line("", label ? Json::Object{{"fb_description", text}, {"_valueToSum", 1.0}}
                              : Json::Object{{"_valueToSum", 1.0}});
    }
    if (sdk == "talkingData") return line("", label ? Json::Object{{"_label", text}} : Json::Object{});
    if (sdk == "embed") return line("", label ? Json::Object{{"label", text}} : Json::Object{});
    if (sdk == "gameanalysis") {
        if (label && label->isNumber() && !label->isInteger()) return line("", Json::Object{{"value", *label}});
        return line(text.empty() ? std::string(event) : fmt::format("{}:{}", event, text), Json::Object{});
    }
    // The attribution adapter sends no member without a label; the remote-config one sends an empty description.
    if (sdk == "appsflyer" && !label) return line("", Json::Object{});
    return line("", Json::Object{{"description", text}});
}

}  // namespace

std::vector<std::string> FlowSince(std::size_t mark) {
    struct Line {
        std::string sdk;
        std::string event;
        Json params;
    };
    const std::vector<Json> journal = JournalLines();
    std::vector<std::vector<Line>> calls;
    for (std::size_t i = std::min(mark, journal.size()); i < journal.size(); ++i) {
        Line line{journal[i]["sdk"].AsString(), journal[i]["event"].AsString(), journal[i]["params"]};
        const bool joins = kAnalytics.contains(line.sdk) && !calls.empty() &&
                           kAnalytics.contains(calls.back().front().sdk) &&
                           BaseName(calls.back().front().event) == BaseName(line.event) &&
                           std::ranges::none_of(calls.back(), [&](const Line& seen) { return seen.sdk == line.sdk; });
        if (joins) {
            calls.back().push_back(std::move(line));
        } else {
            calls.push_back({std::move(line)});
        }
    }
    std::vector<std::string> flow;
    for (const std::vector<Line>& call : calls) {
        // The data platform gets the call as it was made; every other receiver must have what its adapter makes of
        // it, name and members, or it stands apart as a row of its own.
        const auto model = std::ranges::find(call, "rangers", &Line::sdk);
        const Line& told = model != call.end() ? *model : call.front();
        const std::string event(BaseName(told.event));
        std::string receivers;
        std::vector<std::string> apart;
        for (const Line& line : call) {
            const std::string as = fmt::format("{} {}", line.event, line.params.Dump());
            if (&line == &told || as == LineFor(line.sdk, event, told.params)) {
                receivers += (receivers.empty() ? "" : "+") + line.sdk;
            } else {
                apart.push_back(line.sdk + " " + as);
            }
        }
        flow.push_back(receivers + " " + told.event + " " + told.params.Dump());
        flow.insert(flow.end(), apart.begin(), apart.end());
    }
    return flow;
}

}  // namespace Testing
