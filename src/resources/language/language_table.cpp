/*
 * Reads the rows of interface texts, looks them up by key and picks the table file that fits the
 * current language prefix.
 */
#include "resources/language/language_table.h"

#include "core/files/file_mgr.h"
#include "core/util/helper.h"
#include "platform/text/strings.h"
#include "resources/language/i18_mgr.h"

namespace Dorvi {

void TDLanguage::ReadRow(DataStreamReader& reader) {
    for (int column; (column = reader.MoreFieldOnRow()) >= 0;) {
        switch (column) {
            case 0: id = reader.ReadCell(); break;
            case 1: value = Platform::ReplaceAll(reader.ReadCell(), "\\n", "\n"); break;
            default: reader.SkipField();
        }
    }
}

std::string TDLanguageTable::Get(std::string_view key) {
    key = Platform::Trim(key);
    // Checked after trimming, so a key of nothing but blanks counts as empty.
    if (!Helper::IsConfigStringValid(key)) return {};
    const TDLanguage* row = GetData(key);
    return row ? row->value : std::string(key);
}

std::string TDLanguageTable::GetFormatList(std::string_view key, std::span<const Platform::FormatArg> args) {
    // `Get` hands back a key that the table lacks, so then the key itself is the format.
    return Helper::SafeFormat(Get(key), args);
}

std::optional<std::string> TDLanguageTable::TryGet(std::string_view key) {
    const TDLanguage* row = Find(key);
    return row ? std::optional(row->value) : std::nullopt;
}

// Renames a copy of the descriptor. The prefix comes from `I18Mgr`, whose `Init` has to run first
// for the language's own file to be found.
TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    TDTableMetaData table = metaData();
    std::string name = TableHelper::FormatTableName(table.tableName(), I18Mgr::S()->langugePrefix());
    if (FileMgr::S()->FileExists(TableHelper::GetTableFilePath(name))) table.SetTableName(std::move(name));
    return table;
}

void TDLanguageTable::DumppAllKey() {
    for (auto row = dataList().rbegin(); row != dataList().rend(); ++row) Log::i((*row)->id);
}

}  // namespace Dorvi
