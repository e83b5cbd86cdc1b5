#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace Engine {

class Fields;
class Node;

/// The JSON value that a field is read from. Reading it as what it is not throws an error that says so.
class FieldSource {
public:
    /// Node paths are followed from `origin`; without one they are errors.
    explicit FieldSource(const nlohmann::ordered_json& json, Node* origin = nullptr) : m_Json(json), m_Origin(origin) {}

    /// Parses JSON, comments allowed, and hands it to `read`. Throws when it is malformed or absurdly nested.
    static void Parse(std::string_view text, const Callback<void(const FieldSource&)>& read);

    /// The same value, with node paths followed from `origin`.
    FieldSource From(Node& origin) const { return FieldSource(m_Json, &origin); }

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    double AsNumber() const;
    const std::string& AsText() const;
    /// A number, or the position of the text among `names`.
    int AsChoice(std::span<const std::string_view> names) const;
    Node& AsNode() const;
    /// The node at a path, which may skip its first steps when only one node below `origin` matches the rest.
    static Node& FindNode(Node& origin, const std::string& path);

    /// The length of a list.
    size_t size() const;
    FieldSource operator[](size_t index) const;
    /// The keys of a record, in the file's order.
    std::vector<std::string> keys() const;
    bool Has(const std::string& key) const;
    FieldSource operator[](const std::string& key) const;

    /// Sets the fields that this record names and leaves the others. A key that is no field is an error.
    void ReadInto(const Fields& fields) const;

    [[noreturn]] void Fail(std::string_view expected) const;
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;

private:
    const nlohmann::ordered_json& m_Json;
    Node* m_Origin;
};

// A type becomes a field type by an overload of `ReadField` in its own namespace.
void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, int64_t& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, double& value);
void ReadField(const FieldSource& source, std::string& value);
/// `[x, y]`, or one number for both.
void ReadField(const FieldSource& source, Vec2& value);
/// `[x, y, z]`, `[x, y]` which leaves z alone, or one number for all.
void ReadField(const FieldSource& source, Vec3& value);
/// `[x, y, width, height]`.
void ReadField(const FieldSource& source, Rect& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadField(const FieldSource& source, Color& value);

}  // namespace Engine
