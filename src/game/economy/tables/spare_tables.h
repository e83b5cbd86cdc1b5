/*
 * Describes the rows of four tables, each by a table name and a list that ties column names to
 * fields. The language rows take their two fields and the column list from a shared base and add
 * just the table name.
 */
#pragma once

#include <string>

#include "game/prelude.h"
#include "resources/tables/table.h"

// Tables that the start-up does not load.
namespace Tallowin::Game {

struct TDFakeInter {
    int id = 0;
    int range = 0;
    int cd = 0;
    int rate = 0;
    int delay = 0;

    static constexpr TableTraits kTable{"FakeInter"};
    static constexpr Column<TDFakeInter> kColumns[] = {
        {"Id", &TDFakeInter::id},     {"Range", &TDFakeInter::range}, {"Cd", &TDFakeInter::cd},
        {"Rate", &TDFakeInter::rate}, {"Delay", &TDFakeInter::delay},
    };
};

/// The columns of a per-language table.
template <class Row>
struct TDLanguageColumns {
    std::string id;
    std::string key;

    // The list is typed by Row although the fields sit in the base, which works because a pointer
    // to a base's member converts to one of the derived row.
    static constexpr Column<Row> kColumns[] = {{"Id", &TDLanguageColumns::id}, {"Key", &TDLanguageColumns::key}};
};

struct TDLanguageEn : TDLanguageColumns<TDLanguageEn> {
    static constexpr TableTraits kTable{"language_en"};
};

struct TDLanguageId : TDLanguageColumns<TDLanguageId> {
    static constexpr TableTraits kTable{"language_id"};
};

struct TDLanguageTh : TDLanguageColumns<TDLanguageTh> {
    static constexpr TableTraits kTable{"language_th"};
};

using TDFakeInterTable = Table<TDFakeInter>;
using TDLanguageEnTable = Table<TDLanguageEn>;
using TDLanguageIdTable = Table<TDLanguageId>;
using TDLanguageThTable = Table<TDLanguageTh>;

}  // namespace Tallowin::Game
