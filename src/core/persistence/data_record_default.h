#pragma once

#include <vector>

#include "core/persistence/data_record.h"

namespace Dorvi {

/// The record store as one preference text, "|key:value|key:value". That has no escapes, so a key with ":" or "|" and
/// a value with "|" are refused with an error entry. A cell that is no number gives the default when read as one.
class DataRecord_Default final : public IDataRecord {
public:
    void Init() override;
    void Reset() override;
    void Save() override;

    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void AddInt(std::string_view key, int offset) override;

private:
    struct RecordCell {
        std::string key;
        std::string value;
    };

    const std::string* Find(std::string_view key) const;
    void Store(std::string_view key, std::string_view value);

    /// In the order in which the keys were first set, which is also the stored order.
    std::vector<RecordCell> m_DataMap;
    bool m_IsMapDirty = false;
};

}  // namespace Dorvi
