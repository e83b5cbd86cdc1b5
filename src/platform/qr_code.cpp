/*
 * Encodes a text as bytes with libqrencode, at error correction level M, and copies the result row
 * by row.
 */
#include "platform/qr_code.h"

#include <memory>

#include <qrencode.h>

namespace Platform {

std::optional<QrCode> QrCode::Of(std::string_view text) {
    constexpr int kSmallestThatFits = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeData(static_cast<int>(text.size()), bytes, kSmallestThatFits, QR_ECLEVEL_M), QRcode_free);
    if (!encoded) return std::nullopt;

    QrCode code{encoded->width, {}};
    // The lowest bit of each byte is the colour, 1 for dark; the others only describe the module's
    // role.
    for (int i = 0; i < code.side * code.side; ++i) code.modules.push_back(encoded->data[i] & 1);
    return code;
}

}  // namespace Platform
