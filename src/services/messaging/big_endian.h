#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// Unsigned numbers of up to four bytes, the most significant first.
namespace Dorvi::BigEndian {

/// Throws `std::out_of_range`, naming the field, for a value that does not fit.
inline std::string Write(uint64_t value, int byteCount, std::string_view field) {
    if (value >> 8 * byteCount) throw std::out_of_range(fmt::format("{} {} does not fit its field", field, value));
    std::string bytes;
    while (byteCount-- > 0) bytes += static_cast<char>(value >> 8 * byteCount);
    return bytes;
}

inline uint32_t Read(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace Dorvi::BigEndian
