/*
 * Converts the framework's event maps into text maps and into the parameter list that the SDKs
 * take, entry by entry and without changing the source map.
 */
#include "services/analytics/adapters/sdk_params.h"

namespace Dorvi {
namespace {

Platform::Json ToJsonValue(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.As<bool>();
        case Value::Kind::Integer: return value.As<int64_t>();
        case Value::Kind::Float: return value.As<float>();
        case Value::Kind::Double: return value.As<double>();
        // Kinds without a case of their own, null among them, are sent as their text, so an entry
        // is not dropped for its kind.
        default: return value.ToString();
    }
}

}  // namespace

TextMap ToText(const ValueMap& dic) {
    TextMap texts;
    for (const auto& [key, value] : dic) texts.Set(key, value.ToString());
    return texts;
}

Sdk::Params ToParams(const TextMap& dic) {
    Sdk::Params params;
    for (const auto& [key, text] : dic) params.emplace_back(key, text);
    return params;
}

Sdk::Params ToParams(const ValueMap& dic) {
    Sdk::Params params;
    for (const auto& [key, value] : dic) params.emplace_back(key, ToJsonValue(value));
    return params;
}

}  // namespace Dorvi
