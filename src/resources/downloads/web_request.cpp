/*
 * Turns the callback of the HTTP client into a request that is polled. It ends with the client's
 * response, or with an error of its own when no new bytes come for too long.
 */
#include "resources/downloads/web_request.h"

#include "platform/time/clock.h"

namespace Dorvi {
namespace {

using Platform::HttpClient;

/// Ends even a download that keeps trickling.
constexpr double kLongestDownloadSeconds = 120;

}  // namespace

WebRequest::WebRequest(std::string url)
    : m_Id(HttpClient::S().Send({.url = std::move(url), .timeoutSeconds = kLongestDownloadSeconds},
                                [this](const Platform::HttpResponse& response) { m_Response = response; })),
      m_LastChangeTime(Platform::Clock::MonotonicSeconds()) {}

WebRequest::~WebRequest() {
    // The callback writes through `this`, so the request must not outlive the object.
    HttpClient::S().Cancel(m_Id);
}

bool WebRequest::Poll() {
    if (m_Response) return true;
    const double now = Platform::Clock::MonotonicSeconds();
    const HttpClient::Progress progress = HttpClient::S().GetProgress(m_Id);
    if (progress.receivedBytes != m_Progress.receivedBytes) m_LastChangeTime = now;
    m_Progress = progress;
    // The cast drops the fraction: 10.9 seconds of silence still count as 10 and wait, 11 end the
    // request.
    if (static_cast<int64_t>(now - m_LastChangeTime) <= TIME_OUT) return false;

    HttpClient::S().Cancel(m_Id);
    // Stored like a real response, so later polls return true at once.
    m_Response = Platform::HttpResponse{.error = "TimeOut"};
    return true;
}

}  // namespace Dorvi
