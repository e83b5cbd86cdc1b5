/*
 * Escapes text byte by byte, so a UTF-8 character of several bytes becomes several escapes.
 */
#include "platform/net/http_message.h"

#include <fmt/core.h>

namespace Platform {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Without the cast, bytes above 127 could be negative; "é" in UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace Platform
