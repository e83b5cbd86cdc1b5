/*
 * Holds the untemplated side of mapping records to JSON: the strict and salvage modes of each
 * thread, the start and end of a reading, and the wording of errors. A reading takes up the strict
 * mode when it begins and acts on it in `Finish`, while the current salvage is looked up afresh
 * for each part. Paths in errors grow from the inside out, one name for each level.
 */
#include "platform/json_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace Platform {
namespace {

thread_local bool t_IsStrict = false;
thread_local JsonFields::Salvage* t_Salvage = nullptr;

}  // namespace

// Remembering the mode before lets scopes nest, as long as they end in reverse order on the thread
// that made them.
JsonFields::Strict::Strict() : m_Before(std::exchange(t_IsStrict, true)) {}

JsonFields::Strict::~Strict() {
    t_IsStrict = m_Before;
}

JsonFields::Salvage::Salvage() : m_Before(std::exchange(t_Salvage, this)) {}

JsonFields::Salvage::~Salvage() {
    t_Salvage = m_Before;
}

JsonFields::Salvage* JsonFields::Salvage::Current() {
    return t_Salvage;
}

// Entries before `from` came from parts read earlier and have their path already. Under the name
// "levels", a new "/2: expected" becomes "/levels/2: expected".
void JsonFields::NameWithin(std::string_view name, Salvage& salvage, std::size_t from) {
    for (std::size_t place = from; place < salvage.m_Kept.size(); ++place) {
        salvage.m_Kept[place].insert(0, fmt::format("/{}", name));
    }
}

JsonFields JsonFields::Reading(const Json& object) {
    object.AsObject();  // Throws for any other kind of value.
    return JsonFields(&object, nullptr, t_IsStrict);
}

JsonFields JsonFields::Writing(Json& object) {
    // Starting from an empty object means that a record which lists nothing is still written as {}
    // and not as null.
    object = Json::Object();
    return JsonFields(nullptr, &object, false);
}

void JsonFields::Finish() const {
    // Writing is never strict, so the null source is not touched. Equal counts settle the usual
    // case without a search.
    if (!m_IsStrict || m_Listed.size() == m_Source->AsObject().size()) return;
    for (const auto& [key, member] : m_Source->AsObject()) {
        if (std::ranges::find(m_Listed, key) == m_Listed.end()) throw JsonError(fmt::format("/{}: unknown key", key));
    }
}

void JsonFields::ThrowWithin(std::string_view name, const JsonError& error) {
    // Each level puts its name in front, which builds a pointer: "/lstBall/2/level: expected an integer".
    const std::string_view inner = error.what();
    throw JsonError(fmt::format("/{}{}{}", name, inner.starts_with('/') ? "" : ": ", inner));
}

void JsonFields::ThrowOutOfRange(std::string_view key, const Json& value, const Json& lowest, const Json& highest) {
    // Whole numbers without the ".0" that a float is written with.
    const auto number = [](const Json& bound) {
        // Below 2^53 a double holds whole numbers exactly, and the cast fits: 5.0 is shown as 5,
        // while 0.5 goes through `Dump`.
        return bound.isNumber() && bound.AsDouble() == std::trunc(bound.AsDouble()) &&
                       std::abs(bound.AsDouble()) < 0x1p53
                   ? fmt::format("{}", static_cast<std::int64_t>(bound.AsDouble()))
                   : bound.Dump();
    };
    throw JsonError(
        fmt::format("/{}: {} is out of range, which is {} to {}", key, number(value), number(lowest), number(highest)));
}

}  // namespace Platform
