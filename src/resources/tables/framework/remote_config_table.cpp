/*
 * Each query looks its row up by key through the inherited `GetData` and converts the stored text
 * anew on every call, so a reload of the table shows in the next query. A key without a row also
 * leaves a warning in the log, even when the caller passes a default.
 */
#include "resources/tables/framework/remote_config_table.h"

#include "core/util/helper.h"

namespace Dorvi {
namespace {

constexpr std::string_view kListSeparator = "#";

}  // namespace

int TDRemoteConfigTable::QueryInt(std::string_view type, int defaultValue) {
    const TDRemoteConfig* row = GetData(type);
    return row ? Helper::String2Int(row->value) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view type, float defaultValue) {
    const TDRemoteConfig* row = GetData(type);
    return row ? Helper::String2Float(row->value) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(std::string_view type, std::string_view defaultValue) {
    const TDRemoteConfig* row = GetData(type);
    // A row with an empty value gives that empty text, not the default.
    return row ? row->value : std::string(defaultValue);
}

std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view type, std::vector<int> defaultValue) {
    const TDRemoteConfig* row = GetData(type);
    // `defaultValue` is this call's own copy, so it can be moved out.
    return row ? Helper::String2ListInt(row->value, kListSeparator) : std::move(defaultValue);
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view type, std::vector<float> defaultValue) {
    const TDRemoteConfig* row = GetData(type);
    return row ? Helper::String2ListFloat(row->value, kListSeparator) : std::move(defaultValue);
}

}  // namespace Dorvi
