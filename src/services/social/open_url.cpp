/*
 * Checks an address against a short list of schemes before the device gets it.
 */
#include "services/social/open_url.h"

#include <algorithm>
#include <cctype>

#include "core/base/log.h"
#include "platform/json.h"
#include "platform/text/strings.h"
#include "sdk/device/sharing.h"

namespace Dorvi {

bool OpenUrl(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
    // An address shorter than the scheme simply compares as different.
    const auto isScheme = [url](std::string_view scheme) {
        return Platform::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    // `iscntrl` needs an unsigned value: a negative `char` would be undefined behaviour.
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    if (std::ranges::none_of(kSchemes, isScheme) || std::ranges::any_of(url, isControl)) {
        // Dumped as JSON, so that control characters are escaped in the log.
        Log::e("Only http, https and market addresses are opened: {0}", Platform::Json(url).Dump());
        return false;
    }
    Sdk::Sharing::S()->OpenUrl(url);
    return true;
}

}  // namespace Dorvi
