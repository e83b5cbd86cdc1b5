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

/// Always a request, with the low four bits of `flag`. Throws `std::out_of_range` when another number does not fit.
std::string encode(uint32_t mid, uint32_t flag, uint32_t mainid, uint32_t subid, std::string_view body = {});

/// Nothing, with an error logged, for bytes shorter than the header or of an unknown type.
std::optional<Message> decode(std::string_view buffer);

/// A message with the flag and the ids of a route, which is a type's letter and seven hexadecimal digits. Nothing for
/// any other text.
std::optional<Message> ParseRoute(std::string_view route);

}  // namespace MessageProtocol
}  // namespace Dorvi
