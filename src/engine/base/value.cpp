/*
 * Sorts, prints and converts what a `Value` holds by asking the `std::any` inside it for its type.
 * The header's constructor has already folded its input into a few stored types, so `kind` needs
 * one comparison for each, and `ToString`, `typeName` and the header's `Is` build on its answer.
 */
#include "engine/base/value.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/type_name.h"

namespace Engine {

Value::Kind Value::kind() const {
    const std::type_info& type = m_Data.type();
    if (isNull()) return Kind::Null;
    if (type == typeid(int64_t)) return Kind::Integer;
    if (type == typeid(std::string)) return Kind::Text;
    if (type == typeid(bool)) return Kind::Bool;
    if (type == typeid(float)) return Kind::Float;
    if (type == typeid(double)) return Kind::Double;
    return type == typeid(Ref<Object>) ? Kind::Object : Kind::Other;
}

std::string Value::ToString() const {
    switch (kind()) {
        case Kind::Null: return "";
        case Kind::Bool: return As<bool>() ? "True" : "False";
        case Kind::Integer: return std::to_string(As<int64_t>());
        case Kind::Float: return fmt::format("{}", As<float>());
        case Kind::Double: return fmt::format("{}", As<double>());
        case Kind::Text: return As<std::string>();
        default: return typeName();
    }
}

// `As` has checked the kind first, so what is neither integer nor float must be a double. An
// integer beyond 2^53 may be rounded.
double Value::number() const {
    if (const auto* integer = std::any_cast<int64_t>(&m_Data)) return static_cast<double>(*integer);
    if (const auto* single = std::any_cast<float>(&m_Data)) return *single;
    return std::any_cast<double>(m_Data);
}

Object* Value::object() const {
    const auto* reference = std::any_cast<Ref<Object>>(&m_Data);
    return reference ? reference->Get() : nullptr;
}

std::string Value::typeName() const {
    if (isNull()) return "null";
    if (kind() == Kind::Integer) return "integer";
    if (kind() == Kind::Text) return "text";
    // A live object is named by its dynamic class. Once it has gone, `object` gives null and the
    // name is that of the stored `Ref`.
    const Object* held = object();
    return Platform::TypeName(held ? typeid(*held) : m_Data.type());
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
    const std::string wantedName = wanted == typeid(std::string) ? "text" : Platform::TypeName(wanted);
    throw std::invalid_argument(fmt::format("Expected {} but the value is {}", wantedName, typeName()));
}

// Hides the vector's unchecked operator; going through `data()` keeps it from calling itself.
const Value& Args::operator[](size_t index) const {
    if (index >= size()) throw std::out_of_range(fmt::format("Argument {} asked of {} arguments", index, size()));
    return data()[index];
}

}  // namespace Engine
