#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Text that is not JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that is cheap to include. Objects keep their members in order. To map whole records, see
/// "platform/json_record.h".
///
/// An object that `Set` or `MergePatch` has made large keeps an index of its keys, so that setting, finding and merging
/// stay linear in its size however many members it has. A copy starts without one.
///
///     const Json line = Json::Object{{"event", name}, {"levels", Json::Array{1, 2}}};
///     const int first = Json::Parse(line.Dump())["levels"].At(0).AsInt();
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value) : Json() {
        std::same_as<T, bool> ? SetBool(value != T{}) : SetInteger(static_cast<std::int64_t>(value));
    }
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `JsonError` with the line and column of the mistake.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// As `Parse`, for stored records that other writers may have made: a number too large for a double, and the
    /// bare words NaN, Infinity and -Infinity, are read as numbers that are not finite, which every `As` refuses. So a
    /// reader can start that one value afresh and keep the rest.
    static Json ParseLenient(std::string_view text);

    /// One line, unless an indent is given. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(int indent = -1) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool isBool() const { return std::holds_alternative<bool>(m_Value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_Value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_Value); }
    /// A number that is not infinite or NaN, which only `ParseLenient` or a double given as such can make.
    bool isFinite() const;
    bool isString() const { return std::holds_alternative<std::string>(m_Value); }
    bool isArray() const { return std::holds_alternative<Array>(m_Value); }
    bool isObject() const { return std::holds_alternative<Object>(m_Value); }

    /// Each throws `JsonError` for a value of another kind. An integer may be written as 5.0, but must fit. A number
    /// that is not finite fits none of them.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The number of items or members; 0 for any other value.
    std::size_t size() const;

    /// The member, or null when there is none or this is no object. Linear in the number of members, unless the object
    /// keeps an index.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// The member, or a null value, so that look-ups can be chained. It never adds one: see `Set`.
    const Json& operator[](std::string_view key) const;

    /// The item; throws `JsonError` when there is none.
    const Json& At(std::size_t index) const;

    /// Adds or replaces a member and returns it. A null value becomes an object first. A new member goes last.
    Json& Set(std::string_view key, Json value);
    /// Linear in the number of members.
    void Remove(std::string_view key);

    /// Appends an item and returns it. A null value becomes an array first.
    Json& Add(Json item);

    /// Lays a JSON merge patch (RFC 7386) over this value, in time linear in the sizes of both. Members that it adds go
    /// last, in the patch's order; those that it changes keep their places.
    void MergePatch(const Json& patch);

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    struct Index;

    Object& Members();
    /// Makes the index of a large object, if it has none. Objects below this many members are searched instead.
    void IndexMembers();
    static constexpr std::size_t kIndexedFrom = 16;

    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
    /// The place of each member by its key, or none. Every change to the members of an object that has one keeps it
    /// true or drops it.
    std::unique_ptr<Index> m_Index;
};

}  // namespace Platform
