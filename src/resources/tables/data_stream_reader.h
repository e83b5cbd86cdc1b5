#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "resources/tables/txt_reader.h"

namespace Dorvi {

/// Walks a table file cell by cell. The file's first line only fixes the number of columns, the second gives their
/// types and the third their names; the rows follow. A damaged header or a short row throws.
class DataStreamReader {
public:
    enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

    /// From a column's name to the number of the field that it fills.
    using FieldMap = std::map<std::string, int, std::less<>>;

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    /// Throws when there is no data.
    explicit DataStreamReader(std::optional<std::string_view> data);

    /// What the header declares. It does not steer reading: each field is read as its own type.
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    const std::vector<std::string>& GetSchemeName() const { return m_TxtReader.GetColName(); }

    /// Negative for an empty file.
    int GetRowCount() const { return m_TxtReader.GetRows() - SCHEME_ROW_LEN; }

    /// For each column, its number in the map or -1.
    std::vector<int> GetFieldIndex(const FieldMap& fieldSourceMap) const;

    /// The current column. At the end of a row it gives -1 and moves on to the next row.
    int MoreFieldOnRow();

    /// Each reads the cell under the current column's name and moves to the next column.
    std::string ReadString();
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    Vec2 ReadVector2();
    Vec3 ReadVector3();

    /// Reads the current cell by its position, whatever its column is called, and moves to the next column.
    const std::string& ReadCell() { return m_TxtReader.GetField(m_CurRow, m_CurCol++); }

    void SkipField() { ++m_CurCol; }
    FieldType NextFiledType() const { return m_FieldTypes.at(m_CurCol); }

    /// Skips as many rows as a header has. A new reader already stands past the header.
    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }

    /// Logs the columns that only the file has, then those that only the map has.
    void CheckFieldMatch(const FieldMap& fieldSourceMap, std::string_view tableName) const;

private:
    void PreReadFieldType();
    const std::string& TakeColumnName() { return GetSchemeName().at(m_CurCol++); }

    TxtReader m_TxtReader;
    std::vector<FieldType> m_FieldTypes;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
};

/// A description of a table's header, apart from any file.
struct TDUniversallySchemeHeader {
    DataStreamReader::FieldMap fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;

    /// 0 for a name that is not mapped.
    int GetFieldTypeIndex(std::string_view fieldName) const;
};

}  // namespace Dorvi
