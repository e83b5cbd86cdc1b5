/*
 * Merges the translation files of a folder into one table per language. Each file is split into
 * checked rows that remember their place, and each row then adds one line to every table. The
 * tables therefore hold the same keys in the same order, which is that of the sorted files and of
 * the rows in them.
 */
#include "asset_packer/language_tables.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "asset_packer/source_files.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Packer {
namespace {

/// In the order of the columns after the key.
constexpr std::string_view kTableNames[] = {"language", "language_pt"};
// One key and two languages make three cells; another table name asks for another column in every
// row.
constexpr size_t kColumnCount = 1 + std::size(kTableNames);
constexpr std::string_view kTableHeader = "Id\tValue\nstring\tstring\nId\tValue\n";

struct Row {
    /// "file:line".
    std::string place;
    std::vector<std::string> cells;
};

std::vector<Row> ReadRows(const std::filesystem::path& file) {
    std::vector<Row> rows;
    int number = 0;
    for (std::string& line : Platform::Split(Platform::SkipByteOrderMark(ReadSource(file)), '\n')) {
        // Counted before any line is skipped, so that the number matches the one in an editor.
        ++number;
        // With Windows line ends, a blank line would otherwise not count as empty, and the last
        // cell would keep the return character.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;

        Row row{fmt::format("{}:{}", file.string(), number), Platform::Split(line, '\t')};
        const std::string& key = row.cells.front();
        if (row.cells.size() != kColumnCount) {
            throw std::runtime_error(row.place + ": expected a key, English and Portuguese, separated by tabs");
        }
        if (key.empty() || key != Platform::Trim(key)) {
            throw std::runtime_error(row.place + ": the key is empty or has blanks around it");
        }
        // Titles are looked for until a first row is kept, so comments may stand above them. The
        // key is a reference into the row and must not be used after this move.
        if (!rows.empty() || !Platform::EqualsIgnoreCase(key, "key")) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<Platform::ZipEntry> MakeLanguageTables(const std::filesystem::path& folder) {
    std::vector<Platform::ZipEntry> tables;
    for (std::string_view name : kTableNames) {
        tables.push_back({fmt::format("config/{}.txt", name), std::string(kTableHeader)});
    }

    std::map<std::string, std::string> placeOfKey;
    for (const std::filesystem::path& file : ListFiles(folder)) {
        if (file.extension() != ".tsv") continue;
        for (const auto& [place, cells] : ReadRows(file)) {
            // The map outlives the loop over the files, so a key repeated in another file is found
            // too.
            if (const auto [first, isNew] = placeOfKey.emplace(cells[0], place); !isNew) {
                throw std::runtime_error(fmt::format("{}: the key {} is also at {}", place, cells[0], first->second));
            }
            // The cells "ok", "Yes", "Sim" add "ok, tab, Yes" to the first table and "ok, tab,
            // Sim" to the second.
            for (size_t i = 0; i < tables.size(); ++i) tables[i].content += cells[0] + '\t' + cells[i + 1] + '\n';
        }
    }
    return tables;
}

}  // namespace Packer
