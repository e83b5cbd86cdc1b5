/*
 * Cuts the whole text into cells once, in `ParseData`, and leaves them as strings. The typed
 * readers all go through `ReadString` and convert on each call. Row numbers count the kept lines
 * from 0, not the lines of the file.
 */
#include "resources/tables/txt_reader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/helper.h"
#include "platform/text/strings.h"

namespace Dorvi {
namespace {

template <class T>
std::vector<T> ConvertAll(const std::vector<std::string>& parts, T (*convert)(std::string_view)) {
    // One value for each part, in the same order, so positions in the result match those in the
    // cell.
    std::vector<T> values(parts.size());
    std::ranges::transform(parts, values.begin(), convert);
    return values;
}

}  // namespace

bool TxtReader::ParseData(std::optional<std::string_view> fileData, int startLine, int colNameLine) {
    // Without a text the reader keeps what it parsed before.
    if (!fileData) return false;
    m_Lines.clear();
    m_ColName.clear();

    std::string_view rest = *fileData;
    for (int number = 0;; ++number) {
        const size_t end = rest.find('\n');
        // Text after the last line feed is dropped: "a\nb" gives the one line "a".
        if (end == std::string_view::npos) return true;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        // `number` counts from 0 and `startLine` from 1: a `startLine` of 3 skips numbers 0 and 1.
        if (number + 1 < startLine) continue;

        // Otherwise the last cell of a line with a Windows ending would keep the carriage return,
        // and the last column could not be found by name.
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_Lines.push_back(Platform::Split(line, '\t'));
        // The names' line also stays in `m_Lines` as a row. If `startLine` skips it, there are no
        // names and every lookup by name finds nothing.
        if (number == colNameLine) m_ColName = m_Lines.back();
    }
}

int TxtReader::GetColIndex(std::string_view colName) const {
    const auto found = std::ranges::find(m_ColName, colName);
    return found != m_ColName.end() ? static_cast<int>(found - m_ColName.begin()) : -1;
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
    const int column = GetColIndex(colName);
    // A line shorter than the names' line passes this check: with three names and two cells,
    // asking for the third throws in `GetField`.
    if (row >= GetRows() || column < 0) return std::nullopt;
    return GetField(row, column);
}

const std::string& TxtReader::GetField(int row, int column) const {
    const LineData& cells = GetARow(row);
    if (column < 0 || column >= std::ssize(cells)) {
        throw std::out_of_range(fmt::format("Line {} has no column {}", row + 1, column + 1));
    }
    return cells[column];
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    return std::string(GetData(row, colName).value_or(""));
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    return Helper::String2Int(ReadString(row, colName));
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    return Helper::String2Int64(ReadString(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(ReadString(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    return Helper::String2Bool(ReadString(row, colName));
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    return ConvertAll(ReadStringArray(row, colName, split), Helper::String2Int);
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    return ConvertAll(ReadStringArray(row, colName, split), Helper::String2Int64);
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    const std::string cell = ReadString(row, colName);
    // Checked before the split, so that a placeholder gives no elements instead of becoming one.
    return Helper::IsConfigStringValid(cell) ? Platform::Split(cell, split) : std::vector<std::string>();
}

}  // namespace Dorvi
