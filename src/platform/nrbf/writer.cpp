/*
 * Turns a graph into one string of bytes that the reader can take back. WriteGraph puts the header
 * and the library, then empties a queue of objects that starts with the root; PutObject writes one
 * of them, and PutValue adds to the queue each object it meets for the first time. `m_Ids` serves
 * both as the set of objects already met and as the source of their numbers, so shared objects and
 * cycles are written once. PutObject relies on it: an object must have its id before it is
 * written.
 */
#include <bit>
#include <queue>
#include <unordered_map>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/records.h"

namespace Platform::Nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

/// Writes breadth first: a text where it is first met, any other object by a reference and later in full.
class Writer {
public:
    std::string WriteGraph(const Graph& graph, std::string_view library) {
        const Object* const* root = std::get_if<const Object*>(&graph.root.content);
        if (!root) throw Error("the root is no object");

        PutByte(Tag::Header);
        // The root's id, the id of remote-call headers, and the version.
        for (const int32_t number : {kRootId, -1, kMajorVersion, kMinorVersion}) PutInt32(number);
        PutByte(Tag::Library);
        PutInt32(kLibraryId);
        PutText(library);

        m_Ids[*root] = kRootId;
        // The front is popped only after it is written, and writing it may push more, so the loop
        // ends when nothing new is reached.
        for (m_Waiting.push(*root); !m_Waiting.empty(); m_Waiting.pop()) PutObject(*m_Waiting.front());
        PutByte(Tag::End);
        return std::move(m_Bytes);
    }

private:
    // Keeps the low eight bits; PutBits and PutText count on the rest being dropped.
    void PutByte(auto byte) { m_Bytes += static_cast<char>(byte); }
    // A negative number widens with its sign and then loses its upper half, so -1 becomes FF FF FF
    // FF.
    void PutInt32(auto number) { PutBits(static_cast<uint64_t>(number), 4); }

    void PutBits(uint64_t bits, size_t size) {
        for (size_t i = 0; i < size; ++i) PutByte(bits >> (8 * i));
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // The mirror of ReadText: 300 gives AC, its low seven bits with the top bit set, and then
        // 300 >> 7 = 2 as the last byte.
        for (; length >= 0x80; length >>= 7) PutByte(length | 0x80);
        PutByte(length);
        m_Bytes += text;
    }

    void PutTypeDetails(const Type& type) {
        using enum Type::Kind;
        if (type.kind == Primitive || type.kind == PrimitiveArray) PutByte(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) PutText(type.className);
        if (type.kind == Class) PutInt32(kLibraryId);
    }

    void PutPrimitive(const Value& value, Primitive primitive) {
        const double* real = std::get_if<double>(&value.content);
        if (primitive != Primitive::Double && primitive != Primitive::Single) {
            PutBits(static_cast<uint64_t>(value.Integer()), SizeOf(primitive));
        } else if (!real) {
            // A whole number is not converted for a real member; nor is a real one for a whole
            // member, where Integer() throws.
            throw Error("expected a real number");
        } else if (primitive == Primitive::Double) {
            PutBits(std::bit_cast<uint64_t>(*real), sizeof(double));
        } else {
            PutBits(std::bit_cast<uint32_t>(static_cast<float>(*real)), sizeof(float));
        }
    }

    void PutValue(const Value& value, const Type& type) {
        if (type.kind == Type::Kind::Primitive) return PutPrimitive(value, type.primitive);
        if (value.isNull()) return PutByte(Tag::Null);
        const Object* const* object = std::get_if<const Object*>(&value.content);
        if (!object) throw Error("a number stands where an object is declared");

        // An object met before keeps its id, and `m_LastId` moves on only when the new one was
        // taken.
        const auto [entry, isNew] = m_Ids.try_emplace(*object, m_LastId + 1);
        if (isNew) {
            ++m_LastId;
            // The id is already in the map, so a second use of the same text becomes a reference.
            if ((*object)->form == Object::Form::Text) return PutObject(**object);
            m_Waiting.push(*object);
        }
        PutByte(Tag::Reference);
        PutInt32(entry->second);
    }

    void PutRecordHead(const Class& recordClass, int32_t id) {
        // The first record of a class describes it, and later ones give that record's id instead.
        // Classes are told apart by address, so two equal descriptions are both written.
        const auto [first, isFirst] = m_FirstRecords.try_emplace(&recordClass, id);
        PutByte(isFirst ? Tag::ClassWithTypes : Tag::ClassWithId);
        PutInt32(id);
        if (!isFirst) return PutInt32(first->second);

        PutText(recordClass.name);
        PutInt32(recordClass.members.size());
        for (const Member& member : recordClass.members) PutText(member.name);
        for (const Member& member : recordClass.members) PutByte(member.type.kind);
        for (const Member& member : recordClass.members) PutTypeDetails(member.type);
        PutInt32(kLibraryId);
    }

    void PutArrayHead(const Type& type, size_t length, int32_t id) {
        // Arrays of primitives, strings and plain objects have short records of their own; the
        // rest need the general one, which spells out shape and element kind.
        const Tag tag = type.kind == Type::Kind::Primitive ? Tag::PrimitiveArray
                        : type.kind == Type::Kind::String  ? Tag::StringArray
                        : type.kind == Type::Kind::Object  ? Tag::ObjectArray
                                                           : Tag::Array;
        PutByte(tag);
        PutInt32(id);
        if (tag == Tag::Array) {
            PutByte(0);   // The shape: plain,
            PutInt32(1);  // with one dimension.
        }
        PutInt32(length);
        if (tag == Tag::Array) PutByte(type.kind);
        // Puts nothing for strings and plain objects, whose tag says it all.
        PutTypeDetails(type);
    }

    void PutObject(const Object& object) {
        const int32_t id = m_Ids.at(&object);
        switch (object.form) {
            case Object::Form::Text:
                PutByte(Tag::String);
                PutInt32(id);
                return PutText(object.text);
            case Object::Form::Record:
                PutRecordHead(*object.recordClass, id);
                // Values and members pair up by position, in the order that the reader leaves
                // them.
                for (size_t i = 0; i < object.values.size(); ++i) {
                    PutValue(object.values[i], object.recordClass->members[i].type);
                }
                return;
            case Object::Form::Array:
                PutArrayHead(object.elementType, object.values.size(), id);
                for (const Value& element : object.values) PutValue(element, object.elementType);
                return;
            case Object::Form::Undefined: throw Error("an object was never filled in");
        }
    }

    std::string m_Bytes;
    std::unordered_map<const Object*, int32_t> m_Ids;
    std::unordered_map<const Class*, int32_t> m_FirstRecords;
    std::queue<const Object*> m_Waiting;
    // Starts at the library's id, so the first object after the root gets 3.
    int32_t m_LastId = kLibraryId;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) {
    return Writer().WriteGraph(graph, library);
}

}  // namespace Platform::Nrbf
