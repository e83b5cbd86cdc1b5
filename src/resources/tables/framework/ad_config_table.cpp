/*
 * Normalizes ad rows, filters them by platform, type or interface, and can replace the whole table
 * from a remote configuration. The platform queries rely on Reset having put the row's platform in
 * lower case.
 */
#include "resources/tables/framework/ad_config_table.h"

#include "core/util/helper.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Dorvi {
namespace {

bool IsOfPlatform(const TDAdConfig& row, std::string_view platform) {
    // Only the query is lowered here, as Reset has lowered the row: " NetA " finds a row holding
    // "neta".
    return Platform::Trim(row.adPlatform) == Platform::ToLower(Platform::Trim(platform));
}

}  // namespace

void TDAdConfig::Reset() {
    // "2010_5_17" splits into 2010, 5 and 17. With fewer than three numbers birthdayTime is not
    // set; numbers after the third are ignored.
    if (const std::vector<int> date = Helper::String2ListInt(birthday, "_"); date.size() >= 3) {
        birthdayTime = Platform::DateTime::From(date[0], date[1], date[2]);
    }
    adPlatform = Platform::ToLower(adPlatform);
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    return Where([&](const TDAdConfig& row) { return IsOfPlatform(row, platform); });
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByPlatformAndType(std::string_view platform, int type) {
    // The integer test comes first and spares the string work for rows of other types.
    return Where([&](const TDAdConfig& row) { return row.adType == type && IsOfPlatform(row, platform); });
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByInterface(std::string_view interfaceName) {
    // Unlike the platform, the interface must match exactly, including case and blanks.
    return Where([&](const TDAdConfig& row) { return row.adInterface == interfaceName; });
}

void TDAdConfigTable::RefreshDataList(std::span<const AdsUnitConfig> configList) {
    // The new rows are gathered apart and swapped in once complete. An empty list therefore
    // empties the table. Keyword, gender, birthday and the family and child flags have no source
    // in a unit and keep their defaults.
    const auto contents = std::make_shared<Contents>();
    for (const AdsUnitConfig& unit : configList) {
        contents->OnAddRow({.id = unit.Id,
                            .adType = unit.AdType,
                            .adInterface = unit.AdInterface,
                            .adPlatform = unit.AdPlatform,
                            .ecpm = unit.Ecpm,
                            .unitID = unit.UnitIDAndroid,
                            .unitIDIos = unit.UnitIDAndroid});
    }
    SwapIn(contents);
}

}  // namespace Dorvi
