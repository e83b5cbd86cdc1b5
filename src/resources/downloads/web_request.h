#pragma once

#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace Dorvi {

/// One HTTP GET for a routine to wait on. It is cancelled when it is destroyed.
class WebRequest {
public:
    /// A request that gets nothing for more than this many whole seconds fails with the error "TimeOut".
    static constexpr int TIME_OUT = 10;

    explicit WebRequest(std::string url);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// To be called once a frame. True when the request has ended, one way or the other.
    bool Poll();

    /// Only after the end.
    const Platform::HttpResponse& response() const { return m_Response.value(); }
    /// As of the last `Poll`.
    const Platform::HttpClient::Progress& progress() const { return m_Progress; }

private:
    Platform::HttpClient::RequestId m_Id;
    std::optional<Platform::HttpResponse> m_Response;
    Platform::HttpClient::Progress m_Progress;
    double m_LastChangeTime;
};

}  // namespace Dorvi
