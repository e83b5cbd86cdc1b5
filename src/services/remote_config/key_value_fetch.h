#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/run.h"
#include "platform/net/http_message.h"

namespace Dorvi::CustomExtensions {

/// Asks the key-value endpoint at `baseUrl`, or the embedded one when that is empty, for the value of one key. The
/// callback runs at most once, from the frame loop, and only with a value that is not empty: after any failure the
/// caller keeps its defaults. An exception that leaves the callback is logged. See `SDKConfig::keyValueConfig`.
void FetchRemoteConfParams(std::string_view appName, std::string_view key, Run<const std::string&> responseCallback,
                           std::string_view channelId, std::string_view baseUrl, Platform::HttpHeaders headers = {});

/// The value in a reply of the key-value endpoint. Nothing, with the reason logged, for a failed request, a reply that
/// is no such JSON, or one without a value.
std::optional<std::string> ReadRemoteConfReply(const Platform::HttpResponse& response);

Platform::HttpRequest GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key,
                                                     std::string_view channelId, std::string_view baseUrl,
                                                     Platform::HttpHeaders headers = {});

}  // namespace Dorvi::CustomExtensions
