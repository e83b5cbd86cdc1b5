#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the MS-NRBF serialization format. A stream is read into plain data: no class that it names is
/// ever constructed, so reading one from outside is safe.
namespace Platform::Nrbf {

/// A stream that is damaged, or a graph that lacks the shape that its reader asks for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values are those of the format.
enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's elements.
struct Type {
    enum class Kind : uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    Kind kind = Kind::Object;
    /// For `Primitive` and `PrimitiveArray`.
    Primitive primitive = Primitive::Int32;
    /// For `SystemClass` and `Class`; that of an array ends in "[]".
    std::string className;
};

struct Member {
    std::string name;
    Type type;
};

struct Class {
    std::string name;
    std::vector<Member> members;
};

struct Object;

/// Null, a whole number, a real number, or an object of the same graph. The accessors throw `Error` when the value
/// is of another sort.
struct Value {
    std::variant<std::monostate, int64_t, double, const Object*> content;

    bool isNull() const { return content.index() == 0; }
    /// Also throws when the number lies outside the range.
    int64_t Integer(int64_t lowest = INT64_MIN, int64_t highest = INT64_MAX) const;
    /// Null reads as the empty text.
    const std::string& Text() const;
    /// Null reads as the empty array.
    const std::vector<Value>& Elements() const;
    bool IsRecord(std::string_view className) const;
    /// A record's member.
    const Value& operator[](std::string_view member) const;
};

struct Object {
    enum class Form { Undefined, Text, Record, Array };

    Form form = Form::Undefined;
    std::string text;
    const Class* recordClass = nullptr;
    Type elementType;
    /// A record's members in the order of its class, or an array's elements.
    std::vector<Value> values;
};

/// Owns the classes and objects that its values point to. Moving it keeps them in place.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    const Class& AddClass(Class description) { return m_Classes.emplace_back(std::move(description)); }
    Object& AddObject() { return m_Objects.emplace_back(); }
    Value AddText(std::string text);
    Value AddRecord(const Class& recordClass, std::vector<Value> members);
    Value AddArray(Type elementType, std::vector<Value> elements);

    Value root;

private:
    std::deque<Class> m_Classes;
    std::deque<Object> m_Objects;
};

/// Reads the records that carry their member types, and arrays of one dimension, from any library. Every length and
/// reference is checked; anything else throws `Error`.
Graph Read(std::string_view bytes);

/// Writes what the root reaches, with all classes in the one library given. Throws `Error` when a value does not
/// fit its declared type.
std::string Write(const Graph& graph, std::string_view library);

}  // namespace Platform::Nrbf
