/*
 * Gives checked access to the values of an NRBF graph and adds new objects to it. Integer, Text,
 * Elements and the member look-up throw Error when a Value holds something else, though Text and
 * Elements read a null as empty. The Add methods store an Object through AddObject and return a
 * Value that points to it, so the Value is good only as long as that object.
 */
#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/records.h"

namespace Platform::Nrbf {
namespace {

// Gives null both for a value that is no object and for an object of another form. A stored
// pointer must not be null, since its form is read at once.
const Object* FindObject(const Value& value, Object::Form form) {
    const Object* const* object = std::get_if<const Object*>(&value.content);
    return object && (*object)->form == form ? *object : nullptr;
}

const Object& RequireObject(const Value& value, Object::Form form, const char* expected) {
    if (const Object* object = FindObject(value, form)) return *object;
    throw Error(std::string("expected ") + expected);
}

}  // namespace

size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
    }
    // Reached by any value that the switch doesn't list.
    throw Error("unsupported primitive type " + std::to_string(static_cast<int>(primitive)));
}

// Both bounds are included: Integer(0, 255) accepts 255 and throws for 256, so the caller can
// narrow the result without loss.
int64_t Value::Integer(int64_t lowest, int64_t highest) const {
    const int64_t* number = std::get_if<int64_t>(&content);
    if (!number) throw Error("expected a whole number");
    if (*number < lowest || *number > highest) throw Error(std::to_string(*number) + " is out of range");
    return *number;
}

const std::string& Value::Text() const {
    // Static, because a reference to it is returned.
    static const std::string none;
    return isNull() ? none : RequireObject(*this, Object::Form::Text, "a text").text;
}

const std::vector<Value>& Value::Elements() const {
    static const std::vector<Value> none;
    return isNull() ? none : RequireObject(*this, Object::Form::Array, "an array").values;
}

// Unlike the other readers, answers false for a null or another form instead of throwing.
bool Value::IsRecord(std::string_view className) const {
    const Object* record = FindObject(*this, Object::Form::Record);
    return record && record->recordClass->name == className;
}

const Value& Value::operator[](std::string_view member) const {
    const Object& record = RequireObject(*this, Object::Form::Record, "a record");
    const std::vector<Member>& members = record.recordClass->members;
    // Names sit in the class and values in the record, paired by index: members[i] names
    // values[i].
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member) return record.values[i];
    }
    throw Error(record.recordClass->name + " has no member " + std::string(member));
}

Value Graph::AddText(std::string text) {
    return {&(AddObject() = {.form = Object::Form::Text, .text = std::move(text)})};
}

Value Graph::AddRecord(const Class& recordClass, std::vector<Value> members) {
    // Keeps the pairing that operator[] relies on to stay within `values`. The class is kept by
    // address and must outlive the record.
    if (members.size() != recordClass.members.size()) throw Error("wrong number of members for " + recordClass.name);
    return {&(AddObject() = {.form = Object::Form::Record, .recordClass = &recordClass, .values = std::move(members)})};
}

Value Graph::AddArray(Type elementType, std::vector<Value> elements) {
    return {&(AddObject() = {
                  .form = Object::Form::Array, .elementType = std::move(elementType), .values = std::move(elements)})};
}

}  // namespace Platform::Nrbf
