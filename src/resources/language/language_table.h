#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/format.h"
#include "resources/tables/table.h"

namespace Dorvi {

/// One text of the interface.
struct TDLanguage {
    std::string id;
    std::string value;

    /// The first column is the key and the second the text, whatever they are called. A backslash and an "n" in the
    /// text are a line break.
    void ReadRow(DataStreamReader& reader);

    static constexpr TableTraits kTable{.fileName = "language", .fileIsOptional = true};
};

/// Every text that the player reads, by key.
class TDLanguageTable : public Table<TDLanguage> {
public:
    /// The text of the trimmed key. A key that the table lacks gives itself and a warning; an empty or placeholder
    /// key gives "".
    static std::string Get(std::string_view key);

    /// The text with "{0}", "{1}" filled in. One that does not fit the arguments is logged and given as it is.
    static std::string GetFormatList(std::string_view key, std::span<const Platform::FormatArg> args);

    template <class... T>
    static std::string GetFormat(std::string_view key, const T&... args) {
        return GetFormatList(key, std::array<Platform::FormatArg, sizeof...(T)>{Platform::FormatArg(args)...});
    }

    /// The text of exactly this key, or silently nothing.
    static std::optional<std::string> TryGet(std::string_view key);

    /// The descriptor of the current language's own file, or of the default one when it has none.
    static TDTableMetaData GetLanguageMetaData();

    /// Logs every key, the last first.
    static void DumppAllKey();
};

}  // namespace Dorvi
