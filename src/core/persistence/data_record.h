#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Dorvi {

/// A store of short values by key. Nothing reaches the disk before `Save`.
class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    /// Loads what was last saved.
    virtual void Init() = 0;
    /// Removes every key.
    virtual void Reset() = 0;
    virtual void Save() = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;

    /// A missing key counts as 0.
    virtual void AddInt(std::string_view key, int offset) = 0;
};

/// The way to the application's record store. Main thread only.
class DataRecord {
public:
    /// A loaded `DataRecord_Default`, unless another store was installed.
    static IDataRecord* S();

    /// Null is ignored.
    static void SetInstance(std::unique_ptr<IDataRecord> record);

private:
    static inline std::unique_ptr<IDataRecord> s_Record;
};

}  // namespace Dorvi
