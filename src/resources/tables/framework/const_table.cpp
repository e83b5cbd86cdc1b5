/*
 * Parses constants into numbers once per Reset and looks them up by enumeration index.
 */
#include "resources/tables/framework/const_table.h"

#include "core/util/helper.h"

namespace Dorvi {

void TDConst::Reset() {
    // Both numeric forms are derived from the same text, whichever one a query later wants.
    IntVal = Helper::String2Int(value);
    FloatVal = Helper::String2Float(value);
}

const TDConst* TDConstTable::GetData(int index) {
    if (index >= 0 && index < std::ssize(m_DataArray)) return m_DataArray[index];
    // Before InitArrays has filled the array, a miss stays silent.
    if (!m_DataArray.empty()) ReportMissing(index, true);
    return nullptr;
}

}  // namespace Dorvi
