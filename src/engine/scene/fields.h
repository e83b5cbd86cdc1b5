#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/field_source.h"
#include "engine/scene/node.h"

namespace Engine {

class Field;

/// Leads from the objects of a tree that is being copied to their copies.
class Remap {
public:
    void Add(const Object& original, Object& copy) { m_Pairs.emplace_back(&original, &copy); }
    /// Must come between the last `Add` and the first lookup.
    void Seal();
    /// An object outside the tree is its own copy.
    Object* operator()(Object* original) const;

    const std::vector<std::pair<const Object*, Object*>>& pairs() const { return m_Pairs; }

private:
    std::vector<std::pair<const Object*, Object*>> m_Pairs;
};

/// One bound variable, with its type erased. Good for as long as the variable stays where it is.
class Field {
public:
    Field() = default;
    template <class T>
    Field(std::string_view name, T& variable);

    explicit operator bool() const { return m_Address != nullptr; }
    std::string_view name() const { return m_Name; }

    /// The variable, when it is exactly a `T`.
    template <class T>
    T* As() const {
        return m_Address && m_Type->type == typeid(T) ? static_cast<T*>(m_Address) : nullptr;
    }
    void Read(const FieldSource& source) const { m_Type->read(m_Address, source); }
    void CopyFrom(const Field& other, const Remap& remap) const { m_Type->copy(m_Address, other.m_Address, remap); }
    /// An element of a list by its index, or a field of a record or of the component referred to; else nothing.
    Field Member(std::string_view key) const { return m_Address ? m_Type->member(m_Address, key) : Field(); }
    /// The node that the field refers to, directly or through a component; else null.
    Node* node() const { return m_Address ? m_Type->node(m_Address) : nullptr; }

private:
    struct Type {
        const std::type_info& type;
        void (*read)(void*, const FieldSource&);
        void (*copy)(void*, void*, const Remap&);
        Field (*member)(void*, std::string_view);
        Node* (*node)(void*);
    };

    std::string_view m_Name;
    void* m_Address = nullptr;
    const Type* m_Type = nullptr;
};

/// The list that a `Bind` method fills: `fields("m_BtnClose", m_BtnClose)("m_Speed", m_Speed)`. That one list
/// serves to read a template, to copy a tree, to animate a value and to find a tap's target by name.
///
/// A field is anything with a `ReadField` overload; an enumeration (by number, or by name where
/// `EnumNames(E)` lists the names in order of value); a `Ref` to a node or component (by node path); a
/// `shared_ptr` to an asset (by name); a record with a `Bind` of its own; or a vector of any of these. The type that
/// a `Ref` or `shared_ptr` points at must be complete where it is bound.
class Fields {
public:
    template <class T>
    static Fields Of(T& record) {
        Fields fields;
        record.Bind(fields);
        return fields;
    }

    /// `name` must outlive the list, as a literal does.
    template <class T>
    Fields& operator()(std::string_view name, T& variable) {
        return Add(Field(name, variable));
    }

    Field Find(std::string_view name) const;
    const std::vector<Field>& all() const { return m_Fields; }
    /// `other` must have been filled by the same class.
    void CopyFrom(const Fields& other, const Remap& remap) const;
    /// Reads a JSON record; see `FieldSource::ReadInto`.
    void ReadJson(std::string_view text) const;

private:
    Fields& Add(const Field& field);

    std::vector<Field> m_Fields;
};

namespace Detail {

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Bind(fields);
};

std::optional<size_t> ParseIndex(std::string_view key, size_t size);

template <class T>
struct PlainTraits {
    static void Copy(T& to, T& from, const Remap&) { to = from; }
    static Field Member(T&, std::string_view) { return {}; }
    static Node* NodeOf(T&) { return nullptr; }
};

template <class T>
struct FieldTraits : PlainTraits<T> {
    static void Read(T& value, const FieldSource& source) {
        if constexpr (requires { ReadField(source, value); }) {
            ReadField(source, value);
        } else if constexpr (requires { EnumNames(value); }) {
            value = static_cast<T>(source.AsChoice(EnumNames(value)));
        } else {
            static_assert(std::is_enum_v<T>, "This type cannot be a field");
            value = static_cast<T>(source.AsChoice({}));
        }
    }
};

template <Record T>
struct FieldTraits<T> : PlainTraits<T> {
    static void Read(T& record, const FieldSource& source) { source.ReadInto(Fields::Of(record)); }
    static void Copy(T& to, T& from, const Remap& remap) { Fields::Of(to).CopyFrom(Fields::Of(from), remap); }
    static Field Member(T& record, std::string_view key) { return Fields::Of(record).Find(key); }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>> : PlainTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& asset, const FieldSource& source) {
        asset = source.isNull() ? nullptr : Assets::Load<std::remove_const_t<T>>(source.AsText());
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool kIsNode = std::is_same_v<T, Node>;

    static void Read(Ref<T>& ref, const FieldSource& source) {
        if (source.isNull()) {
            ref = nullptr;
        } else if constexpr (kIsNode) {
            ref = source.AsNode();
        } else {
            ref = source.AsNode().GetComponent<T>();
            if (!ref) source.FailMissingComponent(typeid(T));
        }
    }
    static void Copy(Ref<T>& to, Ref<T>& from, const Remap& remap) { to = static_cast<T*>(remap(from.Get())); }
    static Field Member([[maybe_unused]] Ref<T>& ref, [[maybe_unused]] std::string_view key) {
        if constexpr (!kIsNode) {
            if (ref) return Fields::Of<Component>(*ref).Find(key);
        }
        return {};
    }
    static Node* NodeOf(Ref<T>& ref) {
        if constexpr (kIsNode) {
            return ref;
        } else {
            return ref ? &ref->node() : nullptr;
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> : PlainTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldSource& source) {
        list.clear();
        list.resize(source.size());
        for (size_t i = 0; i < list.size(); ++i) FieldTraits<T>::Read(list[i], source[i]);
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const Remap& remap) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], remap);
    }
    static Field Member(std::vector<T>& list, std::string_view key) {
        const std::optional<size_t> index = ParseIndex(key, list.size());
        return index ? Field({}, list[*index]) : Field();
    }
};

}  // namespace Detail

template <class T>
Field::Field(std::string_view name, T& variable) : m_Name(name), m_Address(&variable) {
    using Traits = Detail::FieldTraits<T>;
    static constexpr Type kType{
        typeid(T),
        [](void* at, const FieldSource& source) { Traits::Read(*static_cast<T*>(at), source); },
        [](void* to, void* from, const Remap& map) { Traits::Copy(*static_cast<T*>(to), *static_cast<T*>(from), map); },
        [](void* at, std::string_view key) { return Traits::Member(*static_cast<T*>(at), key); },
        [](void* at) { return Traits::NodeOf(*static_cast<T*>(at)); },
    };
    m_Type = &kType;
}

}  // namespace Engine
