/*
 * Sends HTTP requests through libcurl's multi interface without making the sender wait for the
 * answer. `Send` queues a transfer; `Pump` starts those that are due, moves their data and ends
 * the attempts that libcurl reports as done; `Poll` pumps and then hands finished transfers to
 * their completions. A failed attempt pauses and is tried again until its retries run out. The
 * transfers share the multi handle of one session, made at the first `Send`. Nothing here takes a
 * lock, so calls must not overlap on several threads.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/console.h"
#include "platform/time/clock.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 10;
constexpr int kWaitMilliseconds = 100;
// How long after its start an attempt can hold up `WaitForTransfers`.
constexpr std::chrono::seconds kPatience{3};
// A day is 86,400,000 milliseconds, which fits even a 32-bit long.
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;

bool IsLoopback(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!url.starts_with(scheme)) continue;
        url.remove_prefix(scheme.size());
        return url.starts_with("127.0.0.1:") || url.starts_with("localhost:");
    }
    return false;
}

/// A line break in the method or a header would let its text pose as further headers.
bool HasLineBreak(const HttpRequest& request) {
    std::string head = request.method;
    for (const auto& [name, value] : request.headers) head += name + value;
    return head.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

/// The network library, started.
struct HttpClient::Session {
    Session() {
        // `multi` stays null if either step fails, so one check covers both.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        if (!multi) throw std::runtime_error("The network library can't be started");
    }

    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

/// One request through all of its attempts.
class HttpClient::Transfer {
public:
    // `Pausing` covers the time before the first attempt as well as the delay before a retry.
    enum class Stage { Pausing, OnWire, Finished };

    // A request that can't be set up is not thrown back at the sender. It finishes at once with an
    // error, which its completion gets from a later `Poll`.
    Transfer(RequestId id, CURLM* multi, HttpRequest request, Completion completion)
        : m_Id(id), m_Multi(multi), m_Request(std::move(request)), m_Completion(std::move(completion)) {
        if (HasLineBreak(m_Request)) {
            Refuse("A header of the request holds a line break");
        } else if (!Configure()) {
            Refuse("The request can't be set up");
        }
    }

    // libcurl wants an easy handle out of the multi handle before its clean-up, which follows when
    // the members are destroyed. Removing one that was not added does nothing.
    ~Transfer() { curl_multi_remove_handle(m_Multi, m_Easy.get()); }

    RequestId id() const { return m_Id; }
    Stage stage() const { return m_Stage; }
    const CURL* handle() const { return m_Easy.get(); }

    // A pausing transfer does not count, so nobody waits through the delay before a retry.
    bool isWorthWaitingFor() const {
        return m_Stage == Stage::OnWire && std::chrono::steady_clock::now() < m_PatienceEnd;
    }

    Progress progress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for a length that it does not know, which becomes 0 here.
        return {std::ssize(m_Response.body), std::max<std::int64_t>(total, 0)};
    }

    void StartIfDue() {
        if (m_Stage != Stage::Pausing || Clock::MonotonicSeconds() < m_StartTime) return;
        // A retry must not append to the body of the failed attempt, which would also count
        // towards the size limit.
        m_Response = {};
        m_ErrorText[0] = '\0';
        // The stage is set before the handle is added, so that a refusal below can still turn it
        // into `Finished`.
        m_Stage = Stage::OnWire;
        m_PatienceEnd = std::chrono::steady_clock::now() + kPatience;
        if (curl_multi_add_handle(m_Multi, m_Easy.get()) != CURLM_OK) Refuse("The request can't be started");
    }

    void EndAttempt(CURLcode result) {
        // The handle has to leave the multi handle before a retry can add it again.
        curl_multi_remove_handle(m_Multi, m_Easy.get());
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_Response.status = static_cast<int>(status);
        m_Response.error = Describe(result);
        // With 2 retries, the first two failures leave 1 and 0 and pause; the third finishes, so
        // there are three attempts at most. A good response uses none up.
        m_Stage = m_Response.ok() || m_Request.retries-- <= 0 ? Stage::Finished : Stage::Pausing;
        m_StartTime = Clock::MonotonicSeconds() + m_Request.retryDelaySeconds;
    }

    // An exception is reported here, so that `Poll` can go on to the other finished transfers.
    void Complete() const {
        try {
            if (m_Completion) m_Completion(m_Response);
        } catch (const std::exception& exception) {
            Console::Exception(exception);
        }
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so the value must have the very type
    // that the option takes: 1L, not 1.
    template <class T>
    bool Set(CURLoption option, T value) {
        return curl_easy_setopt(m_Easy.get(), option, value) == CURLE_OK;
    }

    bool Configure() {
        // libcurl reads a timeout of 0 as none at all, so the least is 0.001 seconds, or 1
        // millisecond. The order of the arguments to `max` turns NaN into that as well.
        const double timeout = std::min(std::max(0.001, m_Request.timeoutSeconds), kLongestTimeoutSeconds);
        // The error buffer and the write data point into this object, so a transfer must stay at
        // its address. The empty proxy for a loopback address overrides proxies set in the
        // environment.
        return Set(CURLOPT_URL, m_Request.url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               Set(CURLOPT_FOLLOWLOCATION, 1L) && Set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
               Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000)) && Set(CURLOPT_NOSIGNAL, 1L) &&
               Set(CURLOPT_ERRORBUFFER, m_ErrorText) && Set(CURLOPT_WRITEFUNCTION, &Receive) &&
               Set(CURLOPT_WRITEDATA, this) && (!IsLoopback(m_Request.url) || Set(CURLOPT_PROXY, "")) &&
               ConfigureAuthorities() && ConfigureHeaders() && ConfigureMethod();
    }

    bool ConfigureAuthorities() {
        const char* authorities = std::getenv("SSL_CERT_FILE");
        return !authorities || Set(CURLOPT_CAINFO, authorities);
    }

    bool ConfigureHeaders() {
        for (const auto& [name, value] : m_Request.headers) {
            // Appending to a list returns the same head, so the pointer lets go of it first;
            // otherwise `reset` would free the list it is given.
            m_Headers.reset(curl_slist_append(m_Headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        return Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    bool ConfigureMethod() {
        // A new easy handle does a GET unless told otherwise.
        if (m_Request.method == "GET") return true;
        if (m_Request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // The size is given because a body may hold zero bytes. libcurl does not copy the body, so
        // `m_Request` must keep it unchanged through all attempts. Setting it makes a POST, and
        // another method, such as PUT, then only replaces the name.
        return Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size())) &&
               Set(CURLOPT_POSTFIELDS, m_Request.body.data()) &&
               (m_Request.method == "POST" || Set(CURLOPT_CUSTOMREQUEST, m_Request.method.c_str()));
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* user) {
        Transfer& self = *static_cast<Transfer*>(user);
        // Taking fewer bytes than were offered makes libcurl end the attempt with
        // `CURLE_WRITE_ERROR`. With a limit of 100 and 90 bytes held, 10 more fit but 20 end it.
        if (self.m_Response.body.size() + size > self.m_Request.maxResponseBytes) return 0;
        self.m_Response.body.append(data, size);
        return size;
    }

    std::string Describe(CURLcode result) const {
        // `Receive` falls short only at the size limit, hence this wording.
        if (result == CURLE_WRITE_ERROR) return "The answer is too long";
        if (result != CURLE_OK) return m_ErrorText[0] ? m_ErrorText : curl_easy_strerror(result);
        // Needs the status to be stored already. 204 / 100 is 2 and gives no error; 404 gives
        // "HTTP status 404".
        return m_Response.status / 100 == 2 ? "" : fmt::format("HTTP status {}", m_Response.status);
    }

    void Refuse(std::string reason) {
        m_Response.error = std::move(reason);
        m_Stage = Stage::Finished;
    }

    RequestId m_Id;
    CURLM* m_Multi;
    HttpRequest m_Request;
    Completion m_Completion;
    HttpResponse m_Response;
    Stage m_Stage = Stage::Pausing;
    double m_StartTime = 0;
    std::chrono::steady_clock::time_point m_PatienceEnd;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers, body and error buffer that it
    // points at still live.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
};

HttpClient& HttpClient::S() {
    // Never destroyed: at exit the TLS library may be gone already, and other statics may still cancel requests.
    static HttpClient& client = *new HttpClient;
    return client;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

// Nothing goes out before the next pump. Ids only grow, which `Poll` relies on to tell new
// transfers from old.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion completion) {
    if (!m_Session) m_Session = std::make_unique<Session>();
    m_Transfers.push_back(
        std::make_unique<Transfer>(++m_LastId, m_Session->multi, std::move(request), std::move(completion)));
    return m_LastId;
}

// The transfer is dropped without calling its completion. An unknown id does nothing.
void HttpClient::Cancel(RequestId id) {
    Take(std::ranges::find(m_Transfers, id, &Transfer::id));
}

void HttpClient::CancelAll() {
    while (hasPending()) Take(m_Transfers.begin());
}

HttpClient::Progress HttpClient::GetProgress(RequestId id) const {
    const auto transfer = std::ranges::find(m_Transfers, id, &Transfer::id);
    return transfer == m_Transfers.end() ? Progress() : (*transfer)->progress();
}

// The search starts afresh after each completion, because a completion may send or cancel requests
// and so change the list.
void HttpClient::Poll() {
    if (!hasPending()) return;
    Pump();
    // What a completion sends waits for the next poll, even when it fails at once.
    const auto isDue = [last = m_LastId](const auto& transfer) {
        return transfer->id() <= last && transfer->stage() == Transfer::Stage::Finished;
    };
    while (const auto transfer = Take(std::ranges::find_if(m_Transfers, isDue))) transfer->Complete();
}

// Calls no completions: finished transfers stay in the list for `Poll`. It returns once no attempt
// is on the wire within its patience, even if some are still pending.
void HttpClient::WaitForTransfers() {
    while (hasPending()) {
        Pump();
        if (std::ranges::none_of(m_Transfers, &Transfer::isWorthWaitingFor)) return;
        // Returns early when there is activity on a connection.
        curl_multi_poll(m_Session->multi, nullptr, 0, kWaitMilliseconds, nullptr);
    }
}

void HttpClient::Pump() {
    for (const auto& transfer : m_Transfers) transfer->StartIfDue();
    int count = 0;
    curl_multi_perform(m_Session->multi, &count);
    // The result is passed by value, since the message is no longer valid once `EndAttempt`
    // removes the handle. A retry without delay starts in this same pump.
    while (const CURLMsg* message = curl_multi_info_read(m_Session->multi, &count)) {
        const auto transfer = std::ranges::find(m_Transfers, message->easy_handle, &Transfer::handle);
        if (message->msg != CURLMSG_DONE || transfer == m_Transfers.end()) continue;
        (*transfer)->EndAttempt(message->data.result);
        (*transfer)->StartIfDue();
    }
}

// The end position gives null, which ends the loop in `Poll`.
std::unique_ptr<HttpClient::Transfer> HttpClient::Take(Transfers::iterator position) {
    if (position == m_Transfers.end()) return nullptr;
    // It leaves the list before it dies, because what its completion holds may call back here.
    std::unique_ptr<Transfer> transfer = std::move(*position);
    m_Transfers.erase(position);
    return transfer;
}

}  // namespace Platform
