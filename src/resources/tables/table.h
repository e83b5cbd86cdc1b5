#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/base/log.h"
#include "platform/type_name.h"
#include "resources/tables/data_stream_reader.h"
#include "resources/tables/table_meta_data.h"

namespace Dorvi {

/// A column's name in the file and the field of `Row` that it fills.
template <class Row>
struct Column {
    std::string_view name;
    std::variant<int Row::*, float Row::*, bool Row::*, std::string Row::*> field;
};

/// What sets a table apart from the others, besides its columns.
struct TableTraits {
    std::string_view fileName;
    bool missingKeyIsError = false;  ///< Otherwise it is a warning.
    bool fileIsOptional = false;     ///< A missing file then gives an empty table without a parse error.
    std::string_view loggedName;     ///< How a repeated key's error calls the table, if not by its class's name.
};

/// A table of rows by key, filled from a file whose columns may come in any order. A new table is:
///
///     struct TDFruit {
///         int id = 0;
///         std::string name;
///
///         static constexpr TableTraits kTable{"fruit"};
///         static constexpr Column<TDFruit> kColumns[] = {{"Id", &TDFruit::id}, {"Name", &TDFruit::name}};
///     };
///     using TDFruitTable = Table<TDFruit>;
///
/// A row may add `Reset()`, which derives fields from those read, and `ReadRow(DataStreamReader&)` in place of
/// `kColumns`. Rows are never freed: a pointer to one stays valid, with its old values, across a reload. The table
/// belongs to the main thread; only its descriptor's callback runs elsewhere.
template <class Row, auto KeyField = &Row::id>
class Table {
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyField), const Row&>>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    /// Rows in file order.
    using RowList = std::vector<const Row*>;

    static TDTableMetaData metaData() { return {&ParseAside, std::string(Row::kTable.fileName)}; }

    static int count() { return static_cast<int>(m_DataList.size()); }
    static const RowList& dataList() { return m_DataList; }

    /// Null, with an entry in the log, for a key that the table lacks.
    static const Row* GetData(KeyView key) {
        const Row* row = Find(key);
        if (!row) ReportMissing(key, Row::kTable.missingKeyIsError);
        return row;
    }

    /// Null, silently, for a key that the table lacks.
    static const Row* Find(KeyView key) {
        const auto found = m_DataCache.find(key);
        return found != m_DataCache.end() ? found->second : nullptr;
    }

    /// Replaces the rows at once. A damaged file throws and leaves the rows before the damage.
    static void Parse(TableBytes fileData) {
        TableSwap swap;
        try {
            ParseAside(fileData, swap);
        } catch (...) {
            swap();
            throw;
        }
        swap();
    }

    static void Reload(TableBytes fileData) { Parse(fileData); }

    static DataStreamReader::FieldMap GetFieldHeadIndex() {
        DataStreamReader::FieldMap map;
        if constexpr (requires { Row::kColumns; }) {
            for (const Column<Row>& column : Row::kColumns) map.emplace(column.name, static_cast<int>(map.size()));
        }
        return map;
    }

protected:
    /// One filling of the table.
    struct Contents {
        std::deque<Row> rows;
        std::map<Key, const Row*, std::less<>> byKey;

        /// The first row of a key wins.
        void OnAddRow(Row row) {
            if constexpr (requires { row.Reset(); }) row.Reset();
            const auto [entry, isNew] = byKey.emplace(row.*KeyField, nullptr);
            if (!isNew) return Log::e("Invaild,  {1} Id already exists {0}", entry->first, LoggedName());
            entry->second = &rows.emplace_back(std::move(row));
        }
    };

    static void SwapIn(std::shared_ptr<Contents> contents) {
        m_DataCache = std::move(contents->byKey);
        m_DataList.clear();
        for (const Row& row : contents->rows) m_DataList.push_back(&row);
        s_Generations.push_back(std::move(contents));
    }

    template <class Predicate>
    static RowList Where(Predicate matches) {
        RowList rows;
        for (const Row* row : m_DataList) {
            if (matches(*row)) rows.push_back(row);
        }
        return rows;
    }

    static void ReportMissing(const auto& key, bool isError) {
        constexpr std::string_view kText = "Can't find key {0} in {1}";
        isError ? Log::e(kText, key, RowName()) : Log::w(kText, key, RowName());
    }

private:
    static std::string RowName() { return Platform::ShortTypeName(typeid(Row)); }

    static std::string LoggedName() {
        return Row::kTable.loggedName.empty() ? RowName() + "Table" : std::string(Row::kTable.loggedName);
    }

    static void ParseAside(TableBytes fileData, TableSwap& swap) {
        const auto contents = std::make_shared<Contents>();
        swap = [contents] { SwapIn(contents); };
        if (!fileData && Row::kTable.fileIsOptional) return;

        DataStreamReader reader(fileData);
        const std::vector<int> fieldIndex = reader.GetFieldIndex(GetFieldHeadIndex());
        for (int i = 0; i < reader.GetRowCount(); ++i) contents->OnAddRow(ReadRow(reader, fieldIndex));
        Log::i("Parse Success {0}", RowName());
    }

    static Row ReadRow(DataStreamReader& reader, [[maybe_unused]] const std::vector<int>& fieldIndex) {
        Row row;
        if constexpr (requires { Row::kColumns; }) {
            for (int column; (column = reader.MoreFieldOnRow()) >= 0;) {
                if (const int index = fieldIndex[column]; index >= 0) {
                    std::visit([&](auto field) { Read(reader, row.*field); }, Row::kColumns[index].field);
                } else {
                    reader.SkipField();
                }
            }
        } else {
            row.ReadRow(reader);
        }
        return row;
    }

    static void Read(DataStreamReader& reader, int& field) { field = reader.ReadInt(); }
    static void Read(DataStreamReader& reader, float& field) { field = reader.ReadFloat(); }
    static void Read(DataStreamReader& reader, bool& field) { field = reader.ReadBool(); }
    static void Read(DataStreamReader& reader, std::string& field) { field = reader.ReadString(); }

    static inline std::map<Key, const Row*, std::less<>> m_DataCache;
    static inline RowList m_DataList;
    static inline std::vector<std::shared_ptr<Contents>> s_Generations;
};

}  // namespace Dorvi
