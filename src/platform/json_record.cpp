#include "platform/json_record.h"

#include <fmt/core.h>

namespace Platform {

JsonFields JsonFields::Reading(const Json& object) {
    object.AsObject();  // Throws for any other kind of value.
    return JsonFields(&object, nullptr);
}

JsonFields JsonFields::Writing(Json& object) {
    object = Json::Object();
    return JsonFields(nullptr, &object);
}

void JsonFields::ThrowWithin(std::string_view name, const JsonError& error) {
    // Each level puts its name in front, which builds a pointer: "/lstBall/2/level: expected an integer".
    const std::string_view inner = error.what();
    throw JsonError(fmt::format("/{}{}{}", name, inner.starts_with('/') ? "" : ": ", inner));
}

}  // namespace Platform
