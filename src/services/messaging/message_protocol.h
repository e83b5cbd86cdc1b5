#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dorvi {

enum class MessageType : uint8_t { MSG_RESPONSE = 1, MSG_REQUEST, MSG_NOTIFY, MSG_PUSH };

/// The body of a data package.
struct Message {
    /// A peer may also send 0.
    MessageType type{};
    /// The type's letter, the flag in decimal and both ids in hexadecimal: "C11A0003".
    std::string route;
    uint32_t mid = 0;
    uint32_t flag = 0;
    uint32_t mainid = 0;
    uint32_t subid = 0;
    std::string data;
};

/// A message on the wire: a byte for its number, one for type and flag, one for the main id, two for the sub id, and
/// the data.
namespace MessageProtocol {

inline constexpr uint32_t MSG_Type_Mask = 0x0F;

// For the fields of a message's data. Numbers are big-endian. A write replaces bytes from `offset` on, and grows the
// buffer where it must. All throw `std::out_of_range` for an offset outside the buffer or a number that does not fit.
void writeInt(size_t offset, uint32_t value, std::string& bytes);
void writeShort(size_t offset, uint32_t value, std::string& bytes);
void writeBytes(std::string_view source, size_t offset, std::string& target);
uint16_t readShort(size_t offset, std::string_view bytes);
/// What a text takes on the wire, where it is UTF-8 as it is here.
inline size_t byteLength(std::string_view msg) {
    return msg.size();
}

/// Always a request, with the low four bits of `flag`. Throws `std::out_of_range` when another number does not fit.
std::string encode(uint32_t mid, uint32_t flag, uint32_t mainid, uint32_t subid, std::string_view body = {});

/// Nothing, with an error logged, for bytes shorter than the header or of an unknown type.
std::optional<Message> decode(std::string_view buffer);

/// A message with the flag and the ids of a route, which is a type's letter and seven hexadecimal digits. Nothing for
/// any other text.
std::optional<Message> ParseRoute(std::string_view route);

}  // namespace MessageProtocol
}  // namespace Dorvi
