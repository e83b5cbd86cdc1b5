/*
 * Parses a whole table file in the constructor, then hands out its cells through a cursor of row
 * and column. A caller asks MoreFieldOnRow for the column, then reads or skips that cell, and
 * repeats until -1 ends the row. GetFieldIndex tells beforehand which field each column fills.
 */
#include "resources/tables/data_stream_reader.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/log.h"
#include "core/util/helper.h"
#include "platform/text/utf8.h"

namespace Dorvi {
namespace {

// The match is exact, so "Int" gives Unkown. The vector types have no name here and also come out
// as Unkown.
DataStreamReader::FieldType FieldTypeOf(std::string_view typeName) {
    using enum DataStreamReader::FieldType;
    if (typeName == "int") return Int;
    if (typeName == "float") return Float;
    if (typeName == "string") return String;
    return typeName == "bool" ? Bool : Unkown;
}

}  // namespace

DataStreamReader::DataStreamReader(std::optional<std::string_view> data) {
    if (!data) throw std::invalid_argument("The table has no data");
    m_TxtReader.ParseData(Platform::EncodeUtf8(Platform::DecodeUtf8(*data)), 0, FIELDNAME_ROW);
    // Must precede PreReadFieldType, which indexes the names by column without a bounds check, as
    // GetFieldIndex does. Four columns with three names throw here; surplus names pass.
    if (std::ssize(GetSchemeName()) < m_TxtReader.GetCols()) throw std::out_of_range("The header lacks column names");
    PreReadFieldType();
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldMap& fieldSourceMap) const {
    std::vector<int> fieldIndex;
    for (int column = 0; column < m_TxtReader.GetCols(); ++column) {
        const auto found = fieldSourceMap.find(GetSchemeName()[column]);
        // Columns Id, Note, Value with a map of Id to 0 and Value to 1 give 0, -1, 1.
        fieldIndex.push_back(found != fieldSourceMap.end() ? found->second : -1);
    }
    return fieldIndex;
}

int DataStreamReader::MoreFieldOnRow() {
    // The cursor does not move here. Unless the caller reads or skips the cell, the same column is
    // returned again. With three columns the answers are 0, 1, 2, then -1. The row is not checked
    // against the row count, so the caller must bound the rows.
    if (m_CurCol < m_TxtReader.GetCols()) return m_CurCol;
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

std::string DataStreamReader::ReadString() {
    // TakeColumnName advances only the column, so the row passed beside it is unaffected by the
    // order in which the arguments are evaluated.
    return m_TxtReader.ReadString(m_CurRow, TakeColumnName());
}

int DataStreamReader::ReadInt() {
    return m_TxtReader.ReadInt(m_CurRow, TakeColumnName());
}

float DataStreamReader::ReadFloat() {
    return m_TxtReader.ReadFloat(m_CurRow, TakeColumnName());
}

bool DataStreamReader::ReadBool() {
    return m_TxtReader.ReadBool(m_CurRow, TakeColumnName());
}

Vec2 DataStreamReader::ReadVector2() {
    // The whole vector sits in one cell, so the cursor moves by one column.
    return Helper::String2Vector2(ReadString());
}

Vec3 DataStreamReader::ReadVector3() {
    return Helper::String2Vector3(ReadString());
}

void DataStreamReader::CheckFieldMatch(const FieldMap& fieldSourceMap, std::string_view tableName) const {
    for (const std::string& name : GetSchemeName()) {
        // A mismatch either way is only logged: a warning for an unmapped column, an error for a
        // mapped one that the file lacks.
        if (!fieldSourceMap.contains(name)) Log::w("Found a new Field :{0} In {1}", name, tableName);
    }
    for (const auto& [name, number] : fieldSourceMap) {
        if (m_TxtReader.GetColIndex(name) < 0) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

void DataStreamReader::PreReadFieldType() {
    for (int column = 0; column < m_TxtReader.GetCols(); ++column) {
        m_FieldTypes.push_back(FieldTypeOf(m_TxtReader.ReadString(FILETYPE_ROW, GetSchemeName()[column])));
    }
}

int TDUniversallySchemeHeader::GetFieldTypeIndex(std::string_view fieldName) const {
    const auto found = fieldTypeIndex.find(fieldName);
    // The 0 for an unknown name cannot be told from a name mapped to 0.
    return found != fieldTypeIndex.end() ? found->second : 0;
}

}  // namespace Dorvi
