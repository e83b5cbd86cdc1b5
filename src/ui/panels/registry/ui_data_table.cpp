#include "ui/panels/registry/ui_data_table.h"

#include "core/base/log.h"

namespace Dorvi {

void UIDataTable::AddPanelData(UIKey uiID, PanelClass panelClass, std::string name, bool singleton, int cacheCount) {
    Add(std::make_unique<PanelData>(uiID, panelClass, std::move(name), singleton, cacheCount, s_IsABMode));
}

void UIDataTable::AddPageData(UIKey uiID, PanelClass panelClass, std::string name) {
    Add(std::make_unique<PageData>(uiID, panelClass, std::move(name), s_IsABMode));
}

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    const int uiID = data->uiID();
    if (m_UIDataMap.contains(uiID)) {
        Log::w("Already Add UIData:{0}", uiID);
        return;
    }
    m_UINameDataMap.emplace(data->shortName(), data.get());
    m_UIDataMap.emplace(uiID, std::move(data));
}

UIData* UIDataTable::Get(UIKey uiID) {
    const auto found = m_UIDataMap.find(uiID.value);
    return found == m_UIDataMap.end() ? nullptr : found->second.get();
}

UIData* UIDataTable::Get(std::string_view shortName) {
    const auto found = m_UINameDataMap.find(shortName);
    return found == m_UINameDataMap.end() ? nullptr : found->second;
}

int UIDataTable::PanelName2UIID(std::string_view shortName) {
    const UIData* data = Get(shortName);
    return data ? data->uiID() : -1;
}

}  // namespace Dorvi
