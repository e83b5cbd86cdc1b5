#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/tables/table.h"

namespace Dorvi {

/// Either an application to promote, whose value is "Android" or "Universal", or one of its values: "APP.name".
struct TDAppConfig {
    std::string id;
    std::string value;

    static constexpr TableTraits kTable{"app_config"};
    static constexpr Column<TDAppConfig> kColumns[] = {
        {"Id", &TDAppConfig::id},
        {"Value", &TDAppConfig::value},
    };
};

/// One promoted application. Its values are looked up at each read; a missing one is empty, with a warning.
struct ConfigHandler {
    std::string version() const { return Read("version"); }
    /// These two are in the player's language where the table has that.
    std::string name() const { return ReadTranslated("name"); }
    std::string desc() const { return ReadTranslated("desc"); }
    std::string app_id() const { return Read("app_id"); }
    std::string download_url() const { return Read("download_android"); }
    std::string icon() const { return Read("icon"); }
    std::string preview_image() const { return Read("preview_image"); }

    bool operator==(const ConfigHandler&) const = default;

    std::string identifier;

private:
    const TDAppConfig* Row(std::string_view valueName) const;
    std::string Read(std::string_view valueName) const;
    std::string ReadTranslated(std::string_view valueName) const;
};

/// The maker's applications. Their list is made on first use and outlasts a reload of the table.
class TDAppConfigTable : public Table<TDAppConfig> {
public:
    /// In file order, this application included.
    static const std::vector<ConfigHandler>& GetConfigHandlerList();
    static std::optional<ConfigHandler> GetConfigHandler(std::string_view bundleID);

    /// All but this application.
    static const std::vector<ConfigHandler>& GetExtensionConfigList();
    static std::optional<ConfigHandler> GetRandomExtensionConfig();

    /// Has both lists made anew.
    static void Reset() { m_ConfigHandlerList = m_ExtensionConfig = std::nullopt; }

private:
    static void InitConfigHandlerList();

    static inline std::optional<std::vector<ConfigHandler>> m_ConfigHandlerList;
    static inline std::optional<std::vector<ConfigHandler>> m_ExtensionConfig;
};

}  // namespace Dorvi
