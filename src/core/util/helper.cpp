/*
 * Turns configuration texts into numbers, lists and vectors, and formats messages. The number
 * parsers put 0 in place of a failed parse, and the list and vector functions are built on them.
 * Splitting goes through `String2ListString`, so its treatment of empty texts and separators holds
 * for the lists, the vectors and the packed format arguments. No state is kept between calls.
 */
#include "core/util/helper.h"

#include <algorithm>

#include "core/base/log.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace Dorvi::Helper {
namespace {

template <class T>
std::vector<T> ConvertParts(std::string_view value, std::string_view splitter, T (*convert)(std::string_view)) {
    std::vector<T> values;
    // A part that does not parse keeps its place as 0, so later positions do not shift: "4;x;6"
    // split at ";" gives 4, 0, 6.
    for (const std::string& part : String2ListString(value, splitter)) values.push_back(convert(part));
    return values;
}

}  // namespace

int String2Int(std::string_view value) {
    return Platform::ParseInt(value).value_or(0);
}

std::int64_t String2Int64(std::string_view value) {
    return Platform::ParseInt64(value).value_or(0);
}

float String2Float(std::string_view value) {
    return Platform::ParseFloat(value).value_or(0);
}

bool String2Bool(std::string_view value) {
    // "2" passes as an integer. "True" parses to 0 and passes by the comparison, while "0" and
    // "-1" fail both.
    return String2Int(value) > 0 || Platform::EqualsIgnoreCase(Platform::Trim(value), "true");
}

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    // `front()` on an empty view is undefined, so an empty splitter has to leave here.
    if (value.empty() || splitter.empty()) return {};
    return Platform::Split(value, splitter.front());
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, String2Float);
}

std::vector<int> String2IntArray(std::string_view data, std::string_view split) {
    // The braces make a list with one element, 0, and not an empty list.
    return data.empty() ? std::vector{0} : String2ListInt(data, split);
}

Engine::Vec2 String2Vector2(std::string_view pos, char split) {
    return String2Vector3(pos, split).xy();
}

Engine::Vec3 String2Vector3(std::string_view pos, char split) {
    std::vector<float> parts = String2ListFloat(pos, {&split, 1});
    // Pads or cuts to three, which keeps the indexing below in range: "1,2" becomes 1, 2, 0, and a
    // fourth part is dropped.
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

bool IsConfigStringValid(std::string_view value) {
    constexpr std::string_view kNone[] = {"", "-1", "null", "Null", "NULL"};
    // The match is exact, so "nULL" or a text with a space around it counts as valid.
    return std::ranges::find(kNone, value) == std::end(kNone);
}

std::string SafeFormat(std::string_view format, std::span<const Platform::FormatArg> args) {
    try {
        return Platform::FormatList(format, args);
    } catch (const Platform::FormatError& error) {
        Log::e(error.what());
        return std::string(format);
    }
}

std::string SafeFormat(std::string_view format, std::string_view paramList) {
    const std::vector<std::string> texts = String2ListString(paramList, ";");
    return SafeFormat(format, std::vector<Platform::FormatArg>(texts.begin(), texts.end()));
}

std::int64_t GetCurrentTimeSecond() {
    return Platform::Clock::UtcNow().ticks() / Platform::kTicksPerSecond;
}

}  // namespace Dorvi::Helper
