#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// "http://" or "https://". Redirects are followed and certificates are checked.
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;

    /// For one whole attempt, in true seconds whatever `Clock` says. There is no way to wait for ever.
    double timeoutSeconds = 30;
    /// Further attempts after a network error or an error status, each after a pause measured by `Clock`.
    int retries = 0;
    double retryDelaySeconds = 0;
    /// A longer answer is a failure.
    std::size_t maxResponseBytes = std::size_t{256} << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed: a network error, a body cut short, or a status outside 200 to 299. Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Percent-encodes a text for use as one path segment or query value.
std::string EscapeUrl(std::string_view text);

}  // namespace Platform
