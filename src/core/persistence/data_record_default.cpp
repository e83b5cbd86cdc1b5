/*
 * Keeps the cells in memory and moves them to and from the preference text as a whole. Init parses
 * that text, the getters search the list, and the setters end in SetString, which checks for
 * separators and raises the dirty flag that Save waits for. Init must come first: a change saved
 * without it would replace the stored cells with the new ones alone.
 */
#include "core/persistence/data_record_default.h"

#include <algorithm>
#include <cmath>

#include "core/base/log.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Dorvi {
namespace {

constexpr std::string_view kPreferenceKey = "DataRecord";

// A missing key and a text that does not parse give the default, but an empty value counts as 0,
// whatever the default is.
template <class T>
T ReadNumber(const std::string* text, std::optional<T> (*parse)(std::string_view), T defaultValue) {
    if (!text) return defaultValue;
    return text->empty() ? 0 : parse(*text).value_or(defaultValue);
}

template <class T>
void Refuse(std::string_view key, const T& value) {
    Log::e("DataRecord can't hold the key \"{0}\" with the value \"{1}\"", key, value);
}

}  // namespace

void DataRecord_Default::Init() {
    m_DataMap.clear();
    for (const std::string& piece : Platform::Split(Platform::Preferences::GetString(kPreferenceKey), '|')) {
        // Only the first colon divides a piece, so a value may hold more of them: "a:b:c" gives
        // the key "a" and the value "b:c".
        if (const std::size_t colon = piece.find(':'); colon != std::string::npos) {
            Store(piece.substr(0, colon), piece.substr(colon + 1));
        } else if (!piece.empty()) {
            Log::w("DataRecord skips the damaged piece \"{0}\"", piece);
        }
    }
    m_IsMapDirty = false;
}

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    std::string text;
    for (const RecordCell& cell : m_DataMap) text += fmt::format("|{}:{}", cell.key, cell.value);
    Platform::Preferences::SetString(kPreferenceKey, text);
    // A failed write leaves the flag up, so the next Save tries again.
    m_IsMapDirty = !Platform::Preferences::Save();
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const std::string* text = Find(key);
    // A stored text other than "1" is false, even when the default is true.
    return text ? *text == "1" : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    return ReadNumber(Find(key), Platform::ParseFloat, defaultValue);
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
    return ReadNumber(Find(key), Platform::ParseInt, defaultValue);
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
    // A refused value leaves the old cell and the dirty flag as they were.
    if (key.find_first_of(":|") != key.npos || value.find('|') != value.npos) return Refuse(key, value);
    Store(key, value);
    m_IsMapDirty = true;
}

void DataRecord_Default::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

void DataRecord_Default::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return Refuse(key, value);
    SetString(key, Platform::FormatNumber(value));
}

void DataRecord_Default::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void DataRecord_Default::AddInt(std::string_view key, int offset) {
    // The sum is taken in 64 bits, where two ints can't overflow: 2147483647 plus 1 gives
    // 2147483648, which is refused, and the cell keeps its value.
    const std::int64_t sum = std::int64_t{GetInt(key)} + offset;
    if (!std::in_range<int>(sum)) return Refuse(key, sum);
    SetInt(key, static_cast<int>(sum));
}

const std::string* DataRecord_Default::Find(std::string_view key) const {
    const auto cell = std::ranges::find(m_DataMap, key, &RecordCell::key);
    return cell == m_DataMap.end() ? nullptr : &cell->value;
}

void DataRecord_Default::Store(std::string_view key, std::string_view value) {
    const auto cell = std::ranges::find(m_DataMap, key, &RecordCell::key);
    if (cell == m_DataMap.end()) {
        m_DataMap.push_back({std::string(key), std::string(value)});
    } else {
        // Overwriting in place keeps the stored order; when the loaded text repeats a key, the
        // last value wins.
        cell->value = value;
    }
}

}  // namespace Dorvi
