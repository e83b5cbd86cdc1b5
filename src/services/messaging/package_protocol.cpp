#include "services/messaging/package_protocol.h"

#include "services/messaging/big_endian.h"

namespace Dorvi::PackageProtocol {

std::string encode(PackageType type, std::string_view body) {
    return (static_cast<char>(type) + BigEndian::Write(body.size(), 3, "length")).append(body);
}

std::optional<Package> decode(std::string_view buf) {
    if (buf.size() < HEADER_LENGTH) return std::nullopt;
    return Package{static_cast<PackageType>(buf[0]), std::string(buf.substr(HEADER_LENGTH))};
}

}  // namespace Dorvi::PackageProtocol
