/*
 * Describes one row of the native ad view table and binds its columns to fields; the generic Table
 * supplies the lookups.
 */
#pragma once

#include <string>

#include "resources/tables/table.h"

namespace Dorvi {

/// The layout of a native ad's view.
struct TDAdNativeView {
    std::string id;
    std::string layoutName;
    // Kept as the file's text; nothing in this struct interprets it or checks it against the
    // width.
    std::string widthType;
    float width = 0;
    std::string interactiveArea;
    std::string heightType;
    float height = 0;

    static constexpr TableTraits kTable{"ad_native_view"};
    // Pairs each column name in the file with the field it fills. A new field needs an entry here
    // to be filled from the file.
    static constexpr Column<TDAdNativeView> kColumns[] = {
        {"Id", &TDAdNativeView::id},
        {"LayoutName", &TDAdNativeView::layoutName},
        {"WidthType", &TDAdNativeView::widthType},
        {"Width", &TDAdNativeView::width},
        {"InteractiveArea", &TDAdNativeView::interactiveArea},
        {"HeightType", &TDAdNativeView::heightType},
        {"Height", &TDAdNativeView::height},
    };
};
using TDAdNativeViewTable = Table<TDAdNativeView>;

}  // namespace Dorvi
