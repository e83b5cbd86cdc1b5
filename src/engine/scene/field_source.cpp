/*
 * Reads typed values out of parsed JSON. `ReadInto` looks up each key among the bound fields, the
 * field calls the `ReadField` overload for its type, and that uses the checked `As` methods, which
 * report a mismatch through `Fail`. Lists and records hand out further sources that carry the same
 * origin, so node paths resolve at any depth.
 */
#include "engine/scene/field_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"
#include "platform/type_name.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps the recursion of everything that walks a document within the stack.
constexpr int kMaxDepth = 100;
constexpr size_t kMaxQuotedLength = 60;

float FloatAt(const FieldSource& list, size_t index) {
    float value = 0;
    ReadField(list[index], value);
    return value;
}

}  // namespace

void FieldSource::Parse(std::string_view text, const Callback<void(const FieldSource&)>& read) {
    // Returning true keeps the value. The throw ends the parse at the first value that lies too
    // deep, before the rest of the document is built.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    };
    const Json json = Json::parse(text, limitDepth, true, true);
    // The source only refers to `json`, which dies when this method returns, so `read` must not
    // keep it or anything taken from it by reference.
    read(FieldSource(json));
}

bool FieldSource::isNull() const {
    return m_Json.is_null();
}

bool FieldSource::isNumber() const {
    return m_Json.is_number();
}

bool FieldSource::isText() const {
    return m_Json.is_string();
}

bool FieldSource::isList() const {
    return m_Json.is_array();
}

bool FieldSource::isRecord() const {
    return m_Json.is_object();
}

bool FieldSource::AsBool() const {
    if (!m_Json.is_boolean()) Fail("true or false");
    return m_Json.get<bool>();
}

int64_t FieldSource::AsInteger(int64_t min, int64_t max) const {
    // A number written with a fraction is refused even when it is whole, as 3.0 is.
    if (!m_Json.is_number_integer()) Fail("a whole number");
    const auto value = m_Json.get<int64_t>();
    // The parser stores a number above the signed range as unsigned, and the conversion wraps it:
    // 9223372036854775808 becomes the lowest `int64_t`, which would pass the widest limits
    // unnoticed.
    const bool hasWrapped = m_Json.is_number_unsigned() && value < 0;
    if (hasWrapped || value < min || value > max) Fail(fmt::format("a number from {} to {}", min, max));
    return value;
}

double FieldSource::AsNumber() const {
    if (!isNumber()) Fail("a number");
    return m_Json.get<double>();
}

const std::string& FieldSource::AsText() const {
    if (!isText()) Fail("a text");
    return m_Json.get_ref<const std::string&>();
}

int FieldSource::AsChoice(std::span<const std::string_view> names) const {
    // An enumeration without names has no known range, so any number that fits an `int` is
    // accepted.
    if (names.empty()) {
        return static_cast<int>(AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // With three names the numbers 0 to 2 are accepted, and the second name gives 1. Names must
    // match exactly, case included.
    if (isNumber()) return static_cast<int>(AsInteger(0, std::ssize(names) - 1));
    const auto found = std::ranges::find(names, AsText());
    if (found == names.end()) Fail(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Node& FieldSource::AsNode() const {
    if (!m_Origin) Fail("no node path here");
    return FindNode(*m_Origin, AsText());
}

Node& FieldSource::FindNode(Node& origin, const std::string& path) {
    // A path that fits from `origin` itself wins, even if it would also match from nodes further
    // down.
    if (Node* node = origin.Find(path)) return *node;

    Node* only = nullptr;
    origin.ForEachNode([&](Node& start) {
        // Each node is tried as the start of the path. One that begins with a dot is meant from
        // `origin` alone, so it is not searched for elsewhere.
        Node* match = path.starts_with('.') ? nullptr : start.Find(path);
        if (match && only) throw std::runtime_error(fmt::format("more than one node matches \"{}\"", path));
        if (match) only = match;
    });
    if (!only) throw std::runtime_error(fmt::format("there is no node \"{}\"", path));
    return *only;
}

size_t FieldSource::size() const {
    if (!isList()) Fail("a list");
    return m_Json.size();
}

FieldSource FieldSource::operator[](size_t index) const {
    // `size` has already refused anything but a list. Index 2 in a list of two reports "a list of
    // at least 3".
    if (index >= size()) Fail(fmt::format("a list of at least {}", index + 1));
    return FieldSource(m_Json[index], m_Origin);
}

std::vector<std::string> FieldSource::keys() const {
    if (!isRecord()) Fail("a record");
    std::vector<std::string> names;
    names.reserve(m_Json.size());
    for (auto item = m_Json.begin(); item != m_Json.end(); ++item) names.push_back(item.key());
    return names;
}

bool FieldSource::Has(const std::string& key) const {
    // This is false, not an error, for a value that is no record.
    return m_Json.contains(key);
}

FieldSource FieldSource::operator[](const std::string& key) const {
    // The check must come first: the library's constant lookup has no defined result for a missing
    // key.
    if (!Has(key)) Fail(fmt::format("a record with \"{}\"", key));
    return FieldSource(m_Json[key], m_Origin);
}

void FieldSource::ReadInto(const Fields& fields) const {
    // Fields are written one by one in the file's order, so when a key fails, those before it keep
    // their new values.
    for (const std::string& key : keys()) {
        const Field field = fields.Find(key);
        if (!field) throw std::runtime_error(fmt::format("unknown field \"{}\"", key));
        try {
            field.Read((*this)[key]);
        } catch (const std::exception& error) {
            // Each level of nesting adds its own prefix, so the message spells out the way to the
            // bad value: field "a": field "b": expected a number but found true.
            throw std::runtime_error(fmt::format("field \"{}\": {}", key, error.what()));
        }
    }
}

void FieldSource::Fail(std::string_view expected) const {
    // Escaping everything beyond ASCII means that the cut below cannot split a character, and
    // replacing malformed bytes keeps `dump` from throwing an error of its own.
    std::string found = m_Json.dump(-1, ' ', true, Json::error_handler_t::replace);
    if (found.size() > kMaxQuotedLength) found = found.substr(0, kMaxQuotedLength) + "...";
    throw std::runtime_error(fmt::format("expected {} but found {}", expected, found));
}

void FieldSource::FailMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("node \"{}\" has no {}", AsText(), Platform::ShortTypeName(type)));
}

void Fields::ReadJson(std::string_view text) const {
    // This source has no origin, so a field that refers to a node can only be set to null here; a
    // path throws.
    FieldSource::Parse(text, [this](const FieldSource& source) { source.ReadInto(*this); });
}

void ReadField(const FieldSource& source, bool& value) {
    value = source.AsBool();
}

void ReadField(const FieldSource& source, int& value) {
    // The limits make the narrowing cast lossless.
    value = static_cast<int>(source.AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ReadField(const FieldSource& source, int64_t& value) {
    value = source.AsInteger(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

void ReadField(const FieldSource& source, float& value) {
    // Compared as a double, because converting a value beyond the range of a float, such as 1e39,
    // is undefined.
    if (std::abs(source.AsNumber()) > std::numeric_limits<float>::max()) source.Fail("a smaller number");
    value = static_cast<float>(source.AsNumber());
}

void ReadField(const FieldSource& source, double& value) {
    value = source.AsNumber();
}

void ReadField(const FieldSource& source, std::string& value) {
    value = source.AsText();
}

void ReadField(const FieldSource& source, Vec2& value) {
    if (source.isNumber()) {
        ReadField(source, value.x);
        value.y = value.x;
        return;
    }
    if (!source.isList() || source.size() != 2) source.Fail("[x, y]");
    // Both elements are read before the assignment, so a bad second one leaves `value` as it was.
    value = {FloatAt(source, 0), FloatAt(source, 1)};
}

void ReadField(const FieldSource& source, Vec3& value) {
    if (source.isNumber()) {
        ReadField(source, value.x);
        value = Vec3::All(value.x);
        return;
    }
    if (!source.isList() || source.size() < 2 || source.size() > 3) source.Fail("[x, y] or [x, y, z]");
    // Reading [1, 2] into (7, 8, 9) gives (1, 2, 9).
    value = {FloatAt(source, 0), FloatAt(source, 1), source.size() == 3 ? FloatAt(source, 2) : value.z};
}

void ReadField(const FieldSource& source, Rect& value) {
    if (!source.isList() || source.size() != 4) source.Fail("a list of four numbers");
    value = {FloatAt(source, 0), FloatAt(source, 1), FloatAt(source, 2), FloatAt(source, 3)};
}

void ReadField(const FieldSource& source, Color& value) {
    const std::optional<Color> color = Color::Parse(source.AsText());
    if (!color) source.Fail("a colour such as \"#ff8800\"");
    value = *color;
}

}  // namespace Engine
