#pragma once

#include <map>
#include <memory>

#include "ui/panels/registry/ui_data.h"

namespace Dorvi {

/// The registry of panels and pages. It fills at start-up and its entries live as long as the process.
class UIDataTable {
public:
    /// Whether the entries added from now on name assets in bundles rather than built-in resources.
    static void SetABMode(bool abMode) { s_IsABMode = abMode; }

    static void AddPanelData(UIKey uiID, PanelClass panelClass, std::string name, bool singleton = true,
                             int cacheCount = 0);
    static void AddPageData(UIKey uiID, PanelClass panelClass, std::string name);
    /// A repeated id is refused with a warning. A short name that repeats goes on meaning its first entry.
    static void Add(std::unique_ptr<UIData> data);

    /// Null when there is no such entry.
    static UIData* Get(UIKey uiID);
    static UIData* Get(std::string_view shortName);
    /// -1 when there is no such entry.
    static int PanelName2UIID(std::string_view shortName);

private:
    static inline std::map<int, std::unique_ptr<UIData>> m_UIDataMap;
    static inline std::map<std::string, UIData*, std::less<>> m_UINameDataMap;
    static inline bool s_IsABMode = false;
};

}  // namespace Dorvi
