#pragma once

#include <string>

#include "core/persistence/data_class_handler.h"

namespace Dorvi {

/// What the rewards facade remembers from run to run.
class RichOXSaveData final : public IDataClass {
public:
    RichOXSaveData();

    void InitWithEmptyData() override { SetUserId({}); }
    void MapJson(Platform::JsonFields& fields) { fields("userId", userId); }

    void SetUserId(std::string id) {
        userId = std::move(id);
        SetDataDirty();
    }

    /// Empty until the first login.
    std::string userId;
};

/// Making one loads the record and turns auto-save on.
class RichOXSaveDataHandler final : public DataClassHandler<RichOXSaveData> {
public:
    RichOXSaveDataHandler() {
        Load();
        EnableAutoSave();
    }

    static inline DataDirtyRecorder s_DataDirtyRecorder;
};

inline RichOXSaveData::RichOXSaveData() {
    SetDirtyRecorder(&RichOXSaveDataHandler::s_DataDirtyRecorder);
}

}  // namespace Dorvi
