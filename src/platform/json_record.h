#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json.h"

namespace Platform {

class JsonFields;

namespace JsonDetail {

template <class T>
concept Pointer = requires {
    typename T::element_type;
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

/// Whether a copy can stand in for the value while it is read. Containers claim a copy even of what cannot be copied.
template <class T>
constexpr bool IsCopyable() {
    if constexpr (Map<T>) {
        return IsCopyable<typename T::mapped_type>();
    } else if constexpr (List<T>) {
        return IsCopyable<typename T::value_type>();
    } else {
        return std::is_copy_assignable_v<T>;
    }
}

template <class T>
T ReadScalar(const Json& json) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(json.AsInt64())) throw JsonError(json.Dump() + " is out of range");
        return static_cast<T>(json.AsInt64());
    } else if constexpr (std::same_as<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return json.AsDouble();
    } else {
        return json.AsString();
    }
}

}  // namespace JsonDetail

/// A record lists its stored members once, for reading and for writing:
///
///     void MapJson(JsonFields& fields) { fields("level", level)("posVec", posVec); }
///
/// A member may be a bool, a number, an enumeration (stored as its number), a string, a `Json`, another record, or a
/// vector, map with string keys, optional, `unique_ptr` or `shared_ptr` of those.
template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
    record.MapJson(fields);
};

template <class T>
Json ToJson(const T& value);

/// Reads over what `value` holds: a member that is missing or null keeps its value (null empties an optional or a
/// pointer). A member that the record does not list is passed over, unless a `JsonFields::Strict` lives on this
/// thread, which refuses it. Throws a `JsonError` that names the member which does not fit, unless a
/// `JsonFields::Salvage` lives on this thread, which keeps that member and goes on.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

/// The visitor that a record's `MapJson` hands its members to.
class JsonFields {
public:
    /// While one lives, reading a record on this thread also refuses a member that the record does not list, as an
    /// "unknown key". Maps and `Json` members take any key, as ever. For checking what a user wrote.
    class Strict {
    public:
        Strict();
        ~Strict();
        Strict(const Strict&) = delete;
        Strict& operator=(const Strict&) = delete;

    private:
        bool m_Before;
    };

    /// While one lives, reading a record on this thread goes on past a member that does not fit: the member keeps
    /// the value that it had, and the salvage lists it. A list item or map entry that does not fit takes the value of
    /// a new one. Of nested members, the innermost that holds the fault is the one kept. For stored records, where
    /// one bad member must not cost the rest.
    class Salvage {
    public:
        Salvage();
        ~Salvage();
        Salvage(const Salvage&) = delete;
        Salvage& operator=(const Salvage&) = delete;

        /// The one that lives on this thread, if any.
        static Salvage* Current();

        /// Each member kept, as its pointer and what was wrong: "/lstBall/2/level: expected an integer, found ...".
        const std::vector<std::string>& kept() const { return m_Kept; }

    private:
        friend class JsonFields;

        Salvage* m_Before;
        std::vector<std::string> m_Kept;
    };

    static JsonFields Reading(const Json& object);
    static JsonFields Writing(Json& object);

    /// For a stored property, which needs its getter called one way and its setter the other.
    bool isReading() const { return m_Source != nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view key, T& member) {
        if (!isReading()) {
            m_Target->Set(key, ToJson(member));
        } else if (const Json* json = m_Source->Find(key)) {
            ReadPart(key, *json, member);
            if (m_IsStrict) m_Listed.emplace_back(key);
        }
        return *this;
    }

    /// A number or an enumeration that must lie from `lowest` to `highest`: reading a value outside throws a
    /// `JsonError` that gives the range. A member that is missing or null keeps its value, as ever.
    template <class T>
    JsonFields& operator()(std::string_view key, T& member, T lowest, T highest) {
        const Json* json = isReading() ? m_Source->Find(key) : nullptr;
        operator()(key, member);
        if (json && (member < lowest || highest < member)) ThrowOutOfRange(key, *json, ToJson(lowest), ToJson(highest));
        return *this;
    }

    /// Ends a reading: in a strict one, throws a `JsonError` for the first member that the record did not list.
    void Finish() const;

    /// `FromJson` for a part of a larger value, which errors call `name`.
    template <class T>
    static void Read(std::string_view name, const Json& json, T& value) {
        Salvage* salvage = Salvage::Current();
        const std::size_t keptBefore = salvage ? salvage->m_Kept.size() : 0;
        try {
            FromJson(json, value);
        } catch (const JsonError& error) {
            ThrowWithin(name, error);
        }
        // What was kept inside is named from here.
        if (salvage) NameWithin(name, *salvage, keptBefore);
    }

    /// For each member, list item and map entry: `Read`, or under a `Salvage` a reading that keeps `value` as it was
    /// when the part does not fit.
    template <class T>
    static void ReadPart(std::string_view name, const Json& json, T& value) {
        if (Salvage* salvage = Salvage::Current()) {
            ReadOrKeep(*salvage, name, json, value);
        } else {
            Read(name, json, value);
        }
    }

private:
    template <class T>
    static void ReadOrKeep(Salvage& salvage, std::string_view name, const Json& json, T& value) {
        try {
            if constexpr (JsonDetail::IsCopyable<T>()) {
                T read = value;  // A failure half-way leaves nothing behind.
                Read(name, json, read);
                value = std::move(read);
            } else {
                Read(name, json, value);
            }
        } catch (const JsonError& error) {
            salvage.m_Kept.emplace_back(error.what());
        }
    }

    static void NameWithin(std::string_view name, Salvage& salvage, std::size_t from);
    JsonFields(const Json* source, Json* target, bool isStrict)
        : m_Source(source), m_Target(target), m_IsStrict(isStrict) {}
    [[noreturn]] static void ThrowWithin(std::string_view name, const JsonError& error);
    [[noreturn]] static void ThrowOutOfRange(std::string_view key, const Json& value, const Json& lowest,
                                             const Json& highest);

    const Json* m_Source;
    Json* m_Target;
    bool m_IsStrict;
    std::vector<std::string> m_Listed;
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (JsonRecord<T>) {
        Json object;
        JsonFields fields = JsonFields::Writing(object);
        const_cast<T&>(value).MapJson(fields);  // Writing only looks at the members.
        return object;
    } else if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonDetail::Map<T>) {
        Json::Object members;
        for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member));
        return members;
    } else if constexpr (JsonDetail::List<T>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return value;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if (json.isNull()) {
        if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T>) value.reset();
    } else if constexpr (JsonRecord<T>) {
        JsonFields fields = JsonFields::Reading(json);
        value.MapJson(fields);
        fields.Finish();
    } else if constexpr (JsonDetail::Pointer<T>) {
        if (!value) value = std::make_unique<typename T::element_type>();
        FromJson(json, *value);
    } else if constexpr (JsonDetail::Optional<T>) {
        if (!value) value = typename T::value_type{};
        FromJson(json, *value);
    } else if constexpr (JsonDetail::Map<T>) {
        const Json::Object& members = json.AsObject();
        value.clear();
        for (const auto& [key, member] : members) JsonFields::ReadPart(key, member, value[key]);
    } else if constexpr (JsonDetail::List<T>) {
        const Json::Array& items = json.AsArray();
        value.clear();
        for (const Json& item : items) {
            const std::string index = std::to_string(value.size());
            JsonFields::ReadPart(index, item, value.emplace_back());
        }
    } else {
        value = JsonDetail::ReadScalar<T>(json);
    }
}

}  // namespace Platform
