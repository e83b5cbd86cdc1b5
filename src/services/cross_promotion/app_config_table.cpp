/*
 * Finds the promoted applications in a flat table of ids and values and reads their properties
 * from it. A ConfigHandler holds just an identifier, and each read looks up a row. Both lists are
 * built on first use and kept until Reset, so the table has to be loaded before the first request:
 * an empty list is kept too.
 */
#include "services/cross_promotion/app_config_table.h"

#include <algorithm>

#include "core/util/random_helper.h"
#include "resources/language/i18_mgr.h"
#include "services/config/sdk_config.h"

namespace Dorvi {

const TDAppConfig* ConfigHandler::Row(std::string_view valueName) const {
    // For the identifier "app" and the value name "icon" this looks up the row "app.icon".
    return TDAppConfigTable::GetData(fmt::format("{0}.{1}", identifier, valueName));
}

std::string ConfigHandler::Read(std::string_view valueName) const {
    const TDAppConfig* row = Row(valueName);
    return row ? row->value : std::string();
}

std::string ConfigHandler::ReadTranslated(std::string_view valueName) const {
    const TDAppConfig* row = Row(fmt::format("{0}_{1}", valueName, I18Mgr::S()->langugePrefix()));
    // With the prefix "en", "name" is tried as "name_en" and then as "name". A translated row with
    // an empty value still counts as found.
    return row ? row->value : Read(valueName);
}

void TDAppConfigTable::InitConfigHandlerList() {
    m_ConfigHandlerList.emplace();
    for (const TDAppConfig* row : dataList()) {
        if (row->value == "Android" || row->value == "Universal") m_ConfigHandlerList->push_back({row->id});
    }
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetConfigHandlerList() {
    if (!m_ConfigHandlerList) InitConfigHandlerList();
    return *m_ConfigHandlerList;
}

std::optional<ConfigHandler> TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    const std::vector<ConfigHandler>& all = GetConfigHandlerList();
    const auto found = std::ranges::find(all, bundleID, &ConfigHandler::identifier);
    return found != all.end() ? std::optional(*found) : std::nullopt;
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetExtensionConfigList() {
    if (!m_ExtensionConfig) {
        // emplace returns the new copy, so the erase leaves the full list whole. Equality of
        // handlers compares only the identifier.
        std::erase(m_ExtensionConfig.emplace(GetConfigHandlerList()), ConfigHandler{SDKConfig::S()->bundleID()});
    }
    return *m_ExtensionConfig;
}

std::optional<ConfigHandler> TDAppConfigTable::GetRandomExtensionConfig() {
    const std::vector<ConfigHandler>& others = GetExtensionConfigList();
    // The list is empty when the table promotes nothing but this application, and then there is no
    // index to draw.
    if (others.empty()) return std::nullopt;
    return others[RandomHelper::Range(0, static_cast<int>(others.size()))];
}

}  // namespace Dorvi
