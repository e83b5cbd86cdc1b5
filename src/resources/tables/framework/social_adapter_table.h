/*
 * Describes a row of three text columns that the generic `Table` template fills and finds by `id`.
 */
#pragma once

#include <string>

#include "resources/tables/table.h"

namespace Dorvi {

/// The settings of one social adapter.
struct TDSocialAdapter {
    std::string id;
    std::string param1;
    std::string param2;

    // The other traits keep their defaults, so a missing key logs a warning, not an error.
    static constexpr TableTraits kTable{"social_adapter"};
    static constexpr Column<TDSocialAdapter> kColumns[] = {
        {"Id", &TDSocialAdapter::id},
        {"Param1", &TDSocialAdapter::param1},
        {"Param2", &TDSocialAdapter::param2},
    };
};
using TDSocialAdapterTable = Table<TDSocialAdapter>;

}  // namespace Dorvi
