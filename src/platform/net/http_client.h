#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/http_message.h"

namespace Platform {

/// Sends HTTP requests without blocking. The frame loop calls `Poll`, and only there do answers arrive. The network
/// library is not started before the first request. Main thread only. A server's certificate is checked against the
/// system's authorities, or against the file that `SSL_CERT_FILE` names when a request is sent.
class HttpClient {
public:
    /// Never 0, and never used twice.
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse& response)>;

    struct Progress {
        std::int64_t receivedBytes = 0;
        /// 0 while unknown.
        std::int64_t totalBytes = 0;
    };

    static HttpClient& S();

    HttpClient();
    ~HttpClient();

    /// Unless the request is cancelled, `completion` runs exactly once, from a later `Poll`; also for a request that
    /// could not be started. It may send and cancel requests.
    RequestId Send(HttpRequest request, Completion completion);

    /// Drops the request and its completion. Harmless for one that has ended.
    void Cancel(RequestId id);
    void CancelAll();

    /// Zeros for a request that has ended.
    Progress GetProgress(RequestId id) const;

    /// Moves the transfers on and completes those that have ended, in the order in which they were sent. An exception
    /// that leaves a completion is logged.
    void Poll();

    /// Whether any completion is still to come. That includes requests which pause before a retry.
    bool hasPending() const { return !m_Transfers.empty(); }

    /// Blocks until nothing is on the wire, so that the next `Poll` completes the same requests however fast the
    /// network is. It runs no completion and does not wait out the pause before a retry. An attempt that is still open
    /// after three true seconds is waited for no longer, so a silent server can't hold up a manual clock.
    void WaitForTransfers();

private:
    class Transfer;
    struct Session;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    void Pump();
    std::unique_ptr<Transfer> Take(Transfers::iterator position);

    std::unique_ptr<Session> m_Session;
    Transfers m_Transfers;
    RequestId m_LastId = 0;
};

}  // namespace Platform
