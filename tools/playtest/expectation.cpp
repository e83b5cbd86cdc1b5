/*
 * Checks one value inside a JSON document against an operand and throws when the check fails.
 * Expect first follows the pointer to the value, then lets Holds choose the comparison by the
 * operator's text. A wrong pointer or an unknown operator throws as well, so it cannot pass for a
 * test that held.
 */
#include "playtest/expectation.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Playtest {
namespace {

using Platform::Json;

const Json& Follow(const Json& root, std::string_view pointer) {
    if (!pointer.starts_with('/')) throw std::runtime_error("a JSON pointer starts with a slash");
    const Json* value = &root;
    for (const std::string& step : Platform::Split(pointer.substr(1), '/')) {
        if (value->isArray()) {
            // A step that is not a number becomes -1 and so ends, like an index past the end, in
            // the error below.
            const int index = Platform::ParseInt(step).value_or(-1);
            value = index >= 0 && index < std::ssize(value->AsArray()) ? &value->At(index) : nullptr;
        } else {
            // The order matters: "~01" must become "~1". Replacing "~0" first would turn it into
            // "~1" too early and then into a slash.
            value = value->Find(Platform::ReplaceAll(Platform::ReplaceAll(step, "~1", "/"), "~0", "~"));
        }
        if (!value) throw std::runtime_error(fmt::format("there is nothing at {}", pointer));
    }
    return *value;
}

// Lets `<` and `>` work on either side with a list, a number or a number in text: ["a", "b"]
// counts as 2 and "2.50" as 2.5.
double Magnitude(const Json& value) {
    if (value.isArray()) return static_cast<double>(value.size());
    if (!value.isString()) return value.AsDouble();
    const std::optional<double> number = Platform::ParseDouble(value.AsString());
    if (!number) throw std::runtime_error(value.Dump() + " is not a number");
    return *number;
}

// Objects match by the pattern's members alone, at any depth of nested objects, so {} matches
// every object. Lists and plain values must be equal, even inside an object.
bool Matches(const Json& value, const Json& pattern) {
    if (!value.isObject() || !pattern.isObject()) return value == pattern;
    return std::ranges::all_of(pattern.AsObject(), [&](const auto& member) {
        return value.Contains(member.first) && Matches(value[member.first], member.second);
    });
}

bool Has(const Json& value, const Json& part) {
    if (value.isArray()) return std::ranges::any_of(value.AsArray(), [&](const Json& x) { return Matches(x, part); });
    if (value.isObject()) return part.isString() ? value.Contains(part.AsString()) : Matches(value, part);
    // Null contains nothing, so `lacks` holds for it whatever the operand is.
    return !value.isNull() && value.AsString().find(part.AsString()) != std::string::npos;
}

bool Holds(const Json& value, std::string_view op, const Json& operand) {
    if (op == "==") return value == operand;
    if (op == "!=") return value != operand;
    if (op == "<") return Magnitude(value) < Magnitude(operand);
    if (op == ">") return Magnitude(value) > Magnitude(operand);
    if (op == "has") return Has(value, operand);
    if (op == "lacks") return !Has(value, operand);
    throw std::runtime_error(fmt::format("unknown operator \"{}\"", op));
}

}  // namespace

void Expect(const Json& state, std::string_view pointer, std::string_view op, const Json& operand) {
    const Json& value = Follow(state, pointer);
    if (Holds(value, op, operand)) return;
    throw std::runtime_error(fmt::format("expected {} {} {} but it is {}", pointer, op, operand.Dump(), value.Dump()));
}

}  // namespace Playtest
