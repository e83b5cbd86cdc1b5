/*
 * Parses the stream front to back in one pass. ReadGraph checks the header, then takes top-level
 * records until the end tag; ReadObject picks the form by the tag, and ReadRecord and ReadArray
 * fill their object through ReadValues, which goes back to ReadObject for a record written in
 * place. All of them eat from the same shrinking view, so the order of the reads is the layout of
 * the format. Ids go through one map of slots, which lets a reference point to an object that is
 * filled in later or to one that encloses it.
 */
#include <bit>
#include <unordered_map>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/records.h"

namespace Platform::Nrbf {
namespace {

/// Records written inside one another recurse; real streams nest two or three deep.
constexpr int kMaxDepth = 64;
/// A run of nulls is the one thing that takes less room in the stream than in memory.
constexpr size_t kMaxNullsInRuns = 1 << 20;

class Reader {
public:
    // The bytes are viewed, not copied, so they must outlive the reader; the graph holds its own
    // copies of the texts.
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    Graph ReadGraph() {
        if (ReadTag() != Tag::Header) throw Error("the stream has no header");
        m_Graph.root = {&Slot(ReadInt32())};
        ReadInt32();  // The id of remote-call headers, which a plain graph lacks.
        if (ReadInt32() != kMajorVersion || ReadInt32() != kMinorVersion) throw Error("unknown format version");

        for (Tag tag = ReadRecordTag(); tag != Tag::End; tag = ReadRecordTag()) ReadObject(tag, 0);
        // Slot makes an object for any id asked for, so one that was only ever referred to, the
        // root included, is still undefined here.
        for (const auto& [id, object] : m_Objects) {
            if (object->form == Object::Form::Undefined) throw Error("no object has the id " + std::to_string(id));
        }
        // A plain return would not move a member, and the graph can't be copied. The reader is
        // spent after this.
        return std::move(m_Graph);
    }

private:
    std::string_view Take(size_t count) {
        // Every read ends up here. The check must come first, since `substr` would quietly give
        // fewer bytes than asked for.
        if (count > m_Rest.size()) throw Error("the stream is cut short");
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }

    uint64_t ReadBits(size_t size) {
        const std::string_view bytes = Take(size);
        uint64_t bits = 0;
        // The lowest byte comes first: 2C 01 gives 0x012C, or 300. The cast to an unsigned byte
        // keeps one above 0x7F from spreading its sign over the higher bits.
        for (size_t i = 0; i < size; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
        return bits;
    }

    uint8_t ReadByte() { return static_cast<uint8_t>(ReadBits(1)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadBits(4)); }
    Tag ReadTag() { return static_cast<Tag>(ReadByte()); }

    size_t ReadCount() {
        const int32_t count = ReadInt32();
        if (count < 0) throw Error("a length is negative");
        return static_cast<size_t>(count);
    }

    std::string ReadText() {
        uint64_t length = 0;
        // Each byte holds seven bits of the length, lowest group first, and a set top bit says
        // that another follows: AC 02 gives 0x2C + (2 << 7) = 300. Five bytes are the most that is
        // taken.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = ReadByte();
            length |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
        throw Error("a text's length never ends");
    }

    /// A library record may stand before any other; its name is of no interest.
    Tag ReadRecordTag() {
        for (Tag tag = ReadTag();; tag = ReadTag()) {
            if (tag != Tag::Library) return tag;
            ReadInt32();
            ReadText();
        }
    }

    Value ReadPrimitive(Primitive primitive) {
        // The kind may come from an unchecked byte of the stream; SizeOf throws for one without a
        // fixed size before anything is taken.
        const uint64_t bits = ReadBits(SizeOf(primitive));
        switch (primitive) {
            case Primitive::Double: return {std::bit_cast<double>(bits)};
            case Primitive::Single: return {double{std::bit_cast<float>(static_cast<uint32_t>(bits))}};
            // The bits arrive padded with zeros, so a signed kind is narrowed first to bring back
            // its sign: the byte FF is 255 in `bits` but -1 as an SByte.
            case Primitive::SByte: return {int64_t{static_cast<int8_t>(bits)}};
            case Primitive::Int16: return {int64_t{static_cast<int16_t>(bits)}};
            case Primitive::Int32: return {int64_t{static_cast<int32_t>(bits)}};
            // Unsigned kinds need no narrowing. A UInt64 above INT64_MAX becomes a negative number
            // with the same 64 bits, which the writer puts back unchanged.
            default: return {static_cast<int64_t>(bits)};
        }
    }

    Type::Kind ReadKind() {
        const auto kind = static_cast<Type::Kind>(ReadByte());
        if (kind > Type::Kind::PrimitiveArray) throw Error("unknown member type");
        return kind;
    }

    Type ReadTypeDetails(Type::Kind kind) {
        using enum Type::Kind;
        Type type{kind};
        // `using enum` makes `Primitive` a kind in here, so the type of that name needs its
        // namespace.
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = static_cast<Nrbf::Primitive>(ReadByte());
        if (kind == SystemClass || kind == Class) type.className = ReadText();
        if (kind == Class) ReadInt32();
        return type;
    }

    const Class& ReadClass(bool hasLibrary) {
        Class description{ReadText()};
        // The stream holds all names, then all kinds, then all details, hence three loops. Nothing
        // is reserved for the count, so a false one just runs into the end of the stream.
        for (size_t left = ReadCount(); left > 0; --left) description.members.push_back({ReadText()});
        for (Member& member : description.members) member.type.kind = ReadKind();
        for (Member& member : description.members) member.type = ReadTypeDetails(member.type.kind);
        if (hasLibrary) ReadInt32();
        return m_Graph.AddClass(std::move(description));
    }

    /// The object of an id, which a reference may ask for before the stream defines it.
    Object& Slot(int32_t id) {
        // A new id starts as a null pointer in the map. The graph keeps objects in a deque, which
        // never moves them as it grows, so pointers given out earlier stay good.
        Object*& object = m_Objects[id];
        if (!object) object = &m_Graph.AddObject();
        return *object;
    }

    /// Appends one value, or a run of nulls, to an object that will hold `total`.
    void ReadValues(Object& object, const Type& type, size_t total, int depth) {
        std::vector<Value>& values = object.values;
        // A value declared primitive stands bare, with no tag before it.
        if (type.kind == Type::Kind::Primitive) return values.push_back(ReadPrimitive(type.primitive));

        switch (const Tag tag = ReadRecordTag()) {
            case Tag::Null: return values.push_back({});
            case Tag::Reference: return values.push_back({&Slot(ReadInt32())});
            case Tag::TypedPrimitive: return values.push_back(ReadPrimitive(static_cast<Primitive>(ReadByte())));
            case Tag::FewNulls:
            case Tag::ManyNulls: {
                const size_t count = tag == Tag::FewNulls ? ReadByte() : ReadCount();
                m_NullsInRuns += count;
                // Callers ask only while values are missing, so the subtraction can't wrap. With 7
                // of 10 values held, a run of 4 is refused. The second limit counts over the whole
                // stream, not one object.
                if (count > total - values.size() || m_NullsInRuns > kMaxNullsInRuns) throw Error("too many nulls");
                return values.resize(values.size() + count);
            }
            default: return values.push_back({&ReadObject(tag, depth + 1)});
        }
    }

    void ReadRecord(Object& object, const Class& recordClass, int depth) {
        // Form and class are set before the values are read: a nested record that reuses this id
        // is then refused, and one that names this record for its class finds it.
        object.form = Object::Form::Record;
        object.recordClass = &recordClass;
        const std::vector<Member>& members = recordClass.members;
        // The number of values held picks the next member, as a run of nulls may fill several:
        // after one value and a run of three, member 4 is next.
        while (object.values.size() < members.size()) {
            ReadValues(object, members[object.values.size()].type, members.size(), depth);
        }
    }

    void ReadArray(Object& object, Tag tag, int depth) {
        object.form = Object::Form::Array;
        constexpr uint8_t kJagged = 1;
        // Only the general array states its shape and number of dimensions, in this order and
        // before the length.
        if (tag == Tag::Array && (ReadByte() > kJagged || ReadInt32() != 1)) throw Error("unsupported array shape");
        const size_t length = ReadCount();
        switch (tag) {
            case Tag::Array: object.elementType = ReadTypeDetails(ReadKind()); break;
            case Tag::PrimitiveArray: object.elementType = ReadTypeDetails(Type::Kind::Primitive); break;
            case Tag::StringArray: object.elementType = {Type::Kind::String}; break;
            default: object.elementType = {Type::Kind::Object};
        }
        while (object.values.size() < length) ReadValues(object, object.elementType, length, depth);
    }

    const Object& ReadObject(Tag tag, int depth) {
        if (depth > kMaxDepth) throw Error("records are nested too deeply");
        Object& object = Slot(ReadInt32());
        if (object.form != Object::Form::Undefined) throw Error("two objects have the same id");

        switch (tag) {
            case Tag::String: object = {.form = Object::Form::Text, .text = ReadText()}; break;
            case Tag::SystemClassWithTypes:
            case Tag::ClassWithTypes: ReadRecord(object, ReadClass(tag == Tag::ClassWithTypes), depth); break;
            case Tag::ClassWithId: {
                // An id that is new, or that of a text, an array or this very record, has no class
                // yet and ends in the error below.
                const Class* earlier = Slot(ReadInt32()).recordClass;
                if (!earlier) throw Error("a record refers to no earlier class");
                ReadRecord(object, *earlier, depth);
                break;
            }
            case Tag::Array:
            case Tag::PrimitiveArray:
            case Tag::ObjectArray:
            case Tag::StringArray: ReadArray(object, tag, depth); break;
            default: throw Error("unexpected record type " + std::to_string(static_cast<int>(tag)));
        }
        return object;
    }

    std::string_view m_Rest;
    Graph m_Graph;
    std::unordered_map<int32_t, Object*> m_Objects;
    size_t m_NullsInRuns = 0;
};

}  // namespace

Graph Read(std::string_view bytes) {
    return Reader(bytes).ReadGraph();
}

}  // namespace Platform::Nrbf
