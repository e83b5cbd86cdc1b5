#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// One argument of an event or a panel: nothing, or a value of any copyable type.
///
/// Integers and enumerators are all kept as integers, texts as `std::string`, and pointers or references to an
/// `Object` as a `Ref`. Reading the wrong type throws an error that names both types.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Float, Double, Text, Object, Other };

    Value() = default;
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) {
        if constexpr (std::is_null_pointer_v<T>) {
            m_Data.reset();
        } else if constexpr (kIsInteger<T>) {
            m_Data = static_cast<int64_t>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_Data = std::string(std::move(value));
        } else if constexpr (std::is_convertible_v<T, Object*>) {
            if (Object* object = value) m_Data = Ref<Object>(object);
        } else {
            m_Data = std::move(value);
        }
    }

    Kind kind() const;
    bool isNull() const { return !m_Data.has_value(); }

    /// Whether `As<T>` would succeed.
    template <class T>
    bool Is() const {
        if constexpr (kIsInteger<T>) {
            return kind() == Kind::Integer;
        } else if constexpr (std::is_floating_point_v<T>) {
            return kind() == Kind::Integer || kind() == Kind::Float || kind() == Kind::Double;
        } else if constexpr (std::is_convertible_v<T, const Object*>) {
            return isNull() || (kind() == Kind::Object && (!object() || dynamic_cast<T>(object())));
        } else {
            return m_Data.type() == typeid(T);
        }
    }

    /// Any number reads as a float or a double. An object is read as a pointer, `As<Node*>()`, which is null when
    /// the value is or the object has gone.
    template <class T>
    T As() const {
        if (!Is<T>()) ThrowMismatch(typeid(T));
        if constexpr (kIsInteger<T>) {
            return static_cast<T>(*std::any_cast<int64_t>(&m_Data));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number());
        } else if constexpr (std::is_convertible_v<T, const Object*>) {
            return dynamic_cast<T>(object());
        } else {
            return *std::any_cast<T>(&m_Data);
        }
    }

    /// A text as it is, a number in its shortest form, "True" or "False", "" for null, else the type's name.
    std::string ToString() const;

private:
    template <class T>
    static constexpr bool kIsInteger = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);

    double number() const;
    Object* object() const;
    std::string typeName() const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any m_Data;
};

/// The positional arguments of an event or a panel: `{RewardType::Cash, "1.50"}`. An index out of range throws.
class Args : public std::vector<Value> {
public:
    Args() = default;
    Args(std::initializer_list<Value> values) : vector(values) {}

    const Value& operator[](size_t index) const;
};

}  // namespace Engine
