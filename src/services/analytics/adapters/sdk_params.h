#pragma once

#include <optional>

#include "sdk/analytics/analytics.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/event_params.h"

namespace Dorvi {

TextMap ToText(const ValueMap& dic);

Sdk::Params ToParams(const TextMap& dic);
/// Numbers stay numbers.
Sdk::Params ToParams(const ValueMap& dic);

inline std::optional<std::string> LabelText(const Value& label) {
    return label.isNull() ? std::nullopt : std::optional(label.ToString());
}

/// The label under `key`; an empty map when there is none.
inline TextMap LabelAs(std::string_view key, const Value& label) {
    return label.isNull() ? TextMap() : TextMap{{key, label.ToString()}};
}

/// The value of an event under the key that the back ends look for revenue in, and then its label, if it has one.
inline TextMap RevenueParams(std::string_view eventID, float value, std::string_view labelKey, std::string_view label) {
    const bool isImpression = eventID == DataAnalysisDefine::W_AD_IMP;
    TextMap params{{isImpression ? DataAnalysisDefine::AF_SDK_VALUE : "revenue", Value(value).ToString()}};
    if (!label.empty()) params.Set(labelKey, std::string(label));
    return params;
}

/// Both maps in one. Where they share a key, `over` wins.
template <class V>
EventParams<V> Merged(EventParams<V> under, const EventParams<V>& over) {
    for (const auto& [key, value] : over) under.Set(key, value);
    return under;
}

}  // namespace Dorvi
