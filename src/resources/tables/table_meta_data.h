#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dorvi {

/// The bytes of a table file; nothing when the file is missing.
using TableBytes = std::optional<std::string_view>;

/// The step, run on the main thread, that puts freshly parsed rows in the place of a table's old ones.
using TableSwap = std::function<void()>;

/// Parses a table file on any thread without touching the table. It sets `swap` before anything can throw, so that
/// the rows read before a failure still arrive.
using DTableOnParse = std::function<void(TableBytes data, TableSwap& swap)>;

/// What the loader needs to know of a table.
class TDTableMetaData {
public:
    TDTableMetaData(DTableOnParse onParse, std::string tableName)
        : m_OnParse(std::move(onParse)), m_TableName(std::move(tableName)) {}

    const DTableOnParse& onParse() const { return m_OnParse; }
    const std::string& tableName() const { return m_TableName; }
    void SetTableName(std::string name) { m_TableName = std::move(name); }

private:
    DTableOnParse m_OnParse;
    std::string m_TableName;
};

/// The tables of the application, as its table module lists them.
struct TableConfig {
    static inline std::vector<TDTableMetaData> preLoadTableArray;
    static inline std::vector<TDTableMetaData> delayLoadTableArray;
};

namespace TableHelper {

inline std::string GetTableFilePath(std::string_view fileName) {
    return "config/" + std::string(fileName) + ".txt";
}

/// The name of a table's variant, as for a language.
inline std::string FormatTableName(std::string_view rawName, std::string_view key) {
    return std::string(rawName) + "_" + std::string(key);
}

}  // namespace TableHelper
}  // namespace Dorvi
