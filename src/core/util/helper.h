#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "platform/text/format.h"

/// Turns configuration texts into values. Nothing here fails: what does not parse is 0 or false. Any thread may call.
namespace Dorvi::Helper {

int String2Int(std::string_view value);
std::int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);

/// True for an integer above 0 and for "true" in any letter case.
bool String2Bool(std::string_view value);

/// The parts between occurrences of the first character of `splitter`, empty ones included. An empty text has none.
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);

/// Like `String2ListInt`, but an empty text gives one 0.
std::vector<int> String2IntArray(std::string_view data, std::string_view split);

/// A component without a part is 0.
Engine::Vec2 String2Vector2(std::string_view pos, char split = ',');
Engine::Vec3 String2Vector3(std::string_view pos, char split = ',');

/// False for the ways in which a table says "none": nothing, "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view value);

/// Composite formatting that logs a failure and gives `format` back.
std::string SafeFormat(std::string_view format, std::span<const Platform::FormatArg> args);

/// The same, with the arguments in one text, separated by ";".
std::string SafeFormat(std::string_view format, std::string_view paramList);

/// Whole UTC seconds since the year 1, not since 1970.
std::int64_t GetCurrentTimeSecond();

}  // namespace Dorvi::Helper
