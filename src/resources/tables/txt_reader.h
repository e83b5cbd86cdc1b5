#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dorvi {

/// Splits a text into lines and tab-separated cells, without quoting or trimming. A line counts only once a line feed
/// has ended it. Reading a cell that its line is too short to have throws `std::out_of_range`.
class TxtReader {
public:
    using LineData = std::vector<std::string>;

    /// Drops the lines before `startLine`, which counts from 1, and takes the column names from `colNameLine`, which
    /// counts from 0. False when there is no text.
    bool ParseData(std::optional<std::string_view> fileData, int startLine, int colNameLine);

    const LineData& GetColName() const { return m_ColName; }
    /// The number of cells in the first line.
    int GetCols() const { return m_Lines.empty() ? 0 : static_cast<int>(m_Lines.front().size()); }
    int GetRows() const { return static_cast<int>(m_Lines.size()); }

    /// The first column of that name, or -1.
    int GetColIndex(std::string_view colName) const;

    /// Nothing for a line or a column that the table lacks.
    std::optional<std::string_view> GetData(int row, std::string_view colName) const;

    const LineData& GetARow(int row) const { return m_Lines.at(row); }
    const std::string& GetField(int row, int column) const;

    /// A cell that is missing or does not parse reads as empty, 0 or false.
    std::string ReadString(int row, std::string_view colName) const;
    int ReadInt(int row, std::string_view colName) const;
    std::int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;

    /// Empty for an empty cell and for the placeholders "-1" and "null".
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<std::int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

private:
    LineData m_ColName;
    std::vector<LineData> m_Lines;
};

}  // namespace Dorvi
