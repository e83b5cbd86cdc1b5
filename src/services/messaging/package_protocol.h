#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dorvi {

enum class PackageType : uint8_t {
    PKG_DATA,
    PKG_HANDSHAKE,
    PKG_HANDSHAKE_ACK,
    PKG_HEARTBEAT,
    PKG_DATA_CLOSE,
    PKG_KICK
};

/// What one binary websocket frame holds.
struct Package {
    int length() const { return static_cast<int>(body.size()); }

    /// As it came, so possibly none of the named ones.
    PackageType type;
    std::string body;
};

/// A package on the wire: its type in a byte, the length of its body in three, most significant first, and the body.
namespace PackageProtocol {

inline constexpr std::size_t HEADER_LENGTH = 4;

/// Throws `std::out_of_range` for a body whose length does not fit.
std::string encode(PackageType type, std::string_view body = {});

/// The body is the rest of the frame, whatever the length says. Nothing for a frame shorter than the header.
std::optional<Package> decode(std::string_view buf);

}  // namespace PackageProtocol
}  // namespace Dorvi
