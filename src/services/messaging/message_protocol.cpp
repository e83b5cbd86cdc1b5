#include "services/messaging/message_protocol.h"

#include <charconv>

#include "core/base/log.h"
#include "services/messaging/big_endian.h"

namespace Dorvi::MessageProtocol {
namespace {

constexpr size_t kHeaderLength = 5;
constexpr size_t kRouteLength = 8;
constexpr std::string_view kTypeLetters = "FSCNP";

}  // namespace

void writeInt(size_t offset, uint32_t value, std::string& bytes) {
    writeBytes(BigEndian::Write(value, 4, "int"), offset, bytes);
}

void writeShort(size_t offset, uint32_t value, std::string& bytes) {
    writeBytes(BigEndian::Write(value, 2, "short"), offset, bytes);
}

void writeBytes(std::string_view source, size_t offset, std::string& target) {
    target.replace(offset, source.size(), source);
}

uint16_t readShort(size_t offset, std::string_view bytes) {
    const std::string_view field = bytes.substr(offset, 2);
    if (field.size() < 2) throw std::out_of_range("A short is cut off by the end of its buffer");
    return static_cast<uint16_t>(BigEndian::Read(field));
}

std::string encode(uint32_t mid, uint32_t flag, uint32_t mainid, uint32_t subid, std::string_view body) {
    std::string bytes = BigEndian::Write(mid, 1, "mid");
    bytes += static_cast<char>(static_cast<uint32_t>(MessageType::MSG_REQUEST) << 4 | (flag & MSG_Type_Mask));
    bytes += BigEndian::Write(mainid, 1, "mainid");
    bytes += BigEndian::Write(subid, 2, "subid");
    return bytes.append(body);
}

std::optional<Message> decode(std::string_view buffer) {
    if (buffer.size() < kHeaderLength) {
        Log::e("Dropped a message of {0} bytes, which is shorter than its header", buffer.size());
        return std::nullopt;
    }
    const auto field = [&](size_t offset, size_t size) { return BigEndian::Read(buffer.substr(offset, size)); };
    const uint32_t type = field(1, 1) >> 4;
    if (type >= kTypeLetters.size()) {
        Log::e("Dropped a message of the unknown type {0}", type);
        return std::nullopt;
    }
    Message message;
    message.type = static_cast<MessageType>(type);
    message.mid = field(0, 1);
    message.flag = field(1, 1) & MSG_Type_Mask;
    message.mainid = field(2, 1);
    message.subid = readShort(3, buffer);
    message.route = fmt::format("{}{}{:02X}{:04X}", kTypeLetters[type], message.flag, message.mainid, message.subid);
    message.data = buffer.substr(kHeaderLength);
    return message;
}

std::optional<Message> ParseRoute(std::string_view route) {
    if (route.size() != kRouteLength) return std::nullopt;
    const size_t type = kTypeLetters.find(route[0]);
    const char* end = route.data() + route.size();
    uint32_t digits = 0;
    if (type == std::string_view::npos || std::from_chars(route.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    Message message;
    message.type = static_cast<MessageType>(type);
    message.route = route;
    message.flag = digits >> 24;
    message.mainid = digits >> 16 & 0xFF;
    message.subid = digits & 0xFFFF;
    return message;
}

}  // namespace Dorvi::MessageProtocol
