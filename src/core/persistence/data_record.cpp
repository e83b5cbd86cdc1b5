/*
 * Makes and loads the default store at the first call of S, unless SetInstance has installed
 * another one before.
 */
#include "core/persistence/data_record.h"

#include "core/persistence/data_record_default.h"

namespace Dorvi {

IDataRecord* DataRecord::S() {
    if (!s_Record) {
        s_Record = std::make_unique<DataRecord_Default>();
        s_Record->Init();
    }
    return s_Record.get();
}

void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    if (record) s_Record = std::move(record);
}

}  // namespace Dorvi
