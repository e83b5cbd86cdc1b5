/*
 * Runs one websocket client connection on libwebsockets. The constructor of Connection parses the
 * address, creates the library's context and dials. Service then lets the library work, and its
 * callbacks pass through Notify to Handle, which queues events for Poll to hand out. Outgoing
 * messages wait in m_Outbox and leave one per writable callback. End queues the one final event,
 * after which Send drops messages and Service does nothing.
 */
#include "platform/net/websocket.h"

#include <deque>
#include <optional>
#include <utility>

#include <curl/curl.h>
#include <libwebsockets.h>

namespace Platform {
namespace {

using Kind = Websocket::Event::Kind;

constexpr std::size_t kChunkBytes = 64 << 10;
/// A round reads or writes one chunk. The limit keeps a flood from holding up the frame.
constexpr int kMaxRoundsPerPoll = 64;
// Zero would not do, because lws_service may then sleep until something happens.
constexpr int kWithoutWaiting = -1;
// A connection that has shown no sign of life for 15 seconds is pinged, and after 45 it is hung
// up.
constexpr lws_retry_bo_t kKeepAlive = [] {
    lws_retry_bo_t policy{};
    policy.secs_since_valid_ping = 15;
    policy.secs_since_valid_hangup = 45;
    return policy;
}();

struct Address {
    bool isSecure = false;
    std::string host;
    int port = 0;
    /// The host and the port as the "Host" header has them.
    std::string authority;
    std::string path;
};

std::optional<Address> ParseAddress(const std::string& uri) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The flag lets schemes through that this build of curl may not know; the scheme is checked
    // below instead.
    if (curl_url_set(url.get(), CURLUPART_URL, uri.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // A part that the address lacks leaves `text` null and comes out empty.
        curl_url_get(url.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return std::string(text ? text : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST), port = part(CURLUPART_PORT);
    if (scheme != "ws" && scheme != "wss") return {};

    Address address{scheme == "wss", host, scheme == "wss" ? 443 : 80, host, part(CURLUPART_PATH)};
    if (host.starts_with('[')) address.host = host.substr(1, host.size() - 2);
    if (!port.empty()) {
        // Can't throw, since curl has already refused a port that isn't a number up to 65535.
        address.port = std::stoi(port);
        address.authority += ":" + port;
    }
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) address.path += "?" + query;
    return address;
}

}  // namespace

/// The library's side. Its callbacks only take notes, so no code of the application runs inside them.
class Websocket::Connection {
public:
    // A failure doesn't throw but queues an Error for the first Poll. End also sets m_HasEnded,
    // which keeps Service away from a context that may be null. If dialling has already reported
    // its own error, that one stays.
    explicit Connection(const std::string& uri) : m_Address(ParseAddress(uri)) {
        if (!m_Address) {
            End(Kind::Error, "The address is not a ws:// or wss:// one");
        } else if (!StartLibrary() || !Dial()) {
            End(Kind::Error, "The connection can't be started");
        }
    }

    ~Connection() {
        // Set before the last Service, in which Write sends the waiting messages and, finding none
        // left, closes. Destroying the context can call Handle again, so it happens here, while
        // the members still exist.
        m_IsLeaving = true;
        if (m_Socket) {
            lws_callback_on_writable(m_Socket);
            Service();
        }
        if (m_Context) lws_context_destroy(m_Context);
    }

    void Send(lws_write_protocol type, std::string payload) {
        if (m_HasEnded) return;
        // The library writes the frame's header into the LWS_PRE bytes directly before the
        // payload.
        m_Outbox.push_back({type, std::move(payload.insert(0, LWS_PRE, '\0'))});
        // Before the connection is open there is no socket to ask; the established callback makes
        // up for it.
        if (m_Socket) lws_callback_on_writable(m_Socket);
    }

    std::vector<Event> Poll() {
        Service();
        return std::exchange(m_Events, {});
    }

private:
    struct Outgoing {
        lws_write_protocol type;
        /// The payload, after the room that the library needs for the frame's header.
        std::string padded;
    };

    bool StartLibrary() {
        // Static because the library keeps the pointer; the empty entry ends the list.
        static constexpr lws_protocols kProtocols[] = {{"client", &Notify, 0, kChunkBytes, 0, nullptr, 0}, {}};
        lws_set_log_level(0, nullptr);
        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = kProtocols;
        info.options = LWS_SERVER_OPTION_VALIDATE_UTF8;
        if (m_Address->isSecure) info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        if (m_Address->host == "127.0.0.1" || m_Address->host == "localhost") info.http_proxy_address = "";
        // -1 leaves the process's user and group as they are.
        info.gid = info.uid = -1;
        info.pt_serv_buf_size = kChunkBytes;
        info.fd_limit_per_thread = 8;  // Else it sizes its tables for every file that the process may open.
        // This is how Notify finds its Connection again.
        info.user = this;
        m_Context = lws_create_context(&info);
        return m_Context != nullptr;
    }

    // True means only that dialling has begun. Success or failure arrives later through Handle.
    bool Dial() {
        lws_client_connect_info info{};
        info.context = m_Context;
        info.address = m_Address->host.c_str();
        info.port = m_Address->port;
        info.host = m_Address->authority.c_str();
        info.path = m_Address->path.c_str();
        info.ssl_connection = m_Address->isSecure ? LCCSCF_USE_SSL : 0;
        info.ssl_connection |= LCCSCF_HTTP_NO_FOLLOW_REDIRECT;
        // The handshake is an HTTP/1.1 upgrade, so HTTP/2 must not be negotiated.
        info.alpn = "http/1.1";
        info.retry_and_idle_policy = &kKeepAlive;
        return lws_client_connect_via_info(&info) != nullptr;
    }

    void Service() {
        for (int round = 0; round < kMaxRoundsPerPoll && !m_HasEnded; ++round) {
            if (lws_service(m_Context, kWithoutWaiting) < 0) End(Kind::Error, "The network library has failed");
            // Handle sets the flag on every callback, so a round without one means that there is
            // nothing more to do for now.
            if (!std::exchange(m_WasBusy, false)) return;
        }
    }

    static int Notify(lws* socket, lws_callback_reasons reason, void*, void* data, std::size_t size) {
        auto* self = socket ? static_cast<Connection*>(lws_context_user(lws_get_context(socket))) : nullptr;
        return !self || self->Handle(socket, reason, static_cast<const char*>(data), size) ? 0 : -1;
    }

    /// False hangs up.
    bool Handle(lws* socket, lws_callback_reasons reason, const char* data, std::size_t size) {
        m_WasBusy = true;
        switch (reason) {
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                m_Socket = socket;
                m_Events.push_back({Kind::Open, {}});
                lws_callback_on_writable(socket);
                return true;
            case LWS_CALLBACK_CLIENT_RECEIVE: return Receive(socket, {data, size});
            case LWS_CALLBACK_CLIENT_WRITEABLE: return Write(socket);
            case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE: NoteGoodbye({data, size}); return true;
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                End(Kind::Error, data ? data : "", static_cast<int>(lws_http_client_http_response(socket)));
                return true;
            case LWS_CALLBACK_CLIENT_CLOSED:
            case LWS_CALLBACK_WSI_DESTROY:
                // Both callbacks can come for one connection. End clears m_Socket, so the second
                // finds no match and adds nothing.
                if (socket != m_Socket) return true;
                // Without a close frame from the server, the end counts as an error.
                m_Goodbye ? End(Kind::Closed, m_Goodbye->data, m_Goodbye->code)
                          : End(Kind::Error, "The connection was lost");
                return true;
            default: return true;
        }
    }

    bool Receive(lws* socket, std::string_view chunk) {
        if (m_HasEnded) return false;
        // Tested before appending, so m_Incoming never grows past the limit; a message of exactly
        // that size still passes.
        if (m_Incoming.size() + chunk.size() > kMaxMessageBytes) {
            End(Kind::Error, "A message from the server is too long");
            return false;
        }
        m_Incoming += chunk;
        // One message may arrive in several chunks, and only the last of them makes an event.
        if (lws_is_final_fragment(socket)) {
            m_Events.push_back(
                {lws_frame_is_binary(socket) ? Kind::Binary : Kind::Text, std::exchange(m_Incoming, {})});
        }
        return true;
    }

    bool Write(lws* socket) {
        if (m_Outbox.empty()) {
            // Reached only with an empty outbox, so the goodbye follows the last message. When not
            // leaving, no further callback is requested until the next Send.
            if (m_IsLeaving) lws_close_reason(socket, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
            return !m_IsLeaving;
        }
        Outgoing next = std::move(m_Outbox.front());
        m_Outbox.pop_front();
        auto* payload = reinterpret_cast<unsigned char*>(next.padded.data()) + LWS_PRE;
        if (lws_write(socket, payload, next.padded.size() - LWS_PRE, next.type) < 0) return false;
        // The library allows one write per callback, so another is requested for the next message
        // or the goodbye.
        lws_callback_on_writable(socket);
        return true;
    }

    void NoteGoodbye(std::string_view payload) {
        // Stands if the close frame carries no code.
        m_Goodbye = {Kind::Closed, {}, LWS_CLOSE_STATUS_NO_STATUS};
        if (payload.size() < 2) return;
        // The code comes high byte first: 03 E8 gives 3 * 256 + 232 = 1000. The casts keep E8 from
        // turning negative.
        m_Goodbye->code = static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
        m_Goodbye->data = payload.substr(2);
    }

    // Only the first end is reported. Later calls, such as the closing callback after a message
    // that was too long, add no event.
    void End(Kind kind, std::string text, int code = 0) {
        m_Socket = nullptr;
        if (!std::exchange(m_HasEnded, true)) m_Events.push_back({kind, std::move(text), code});
    }

    std::optional<Address> m_Address;
    lws_context* m_Context = nullptr;
    /// Set while the connection is open.
    lws* m_Socket = nullptr;
    std::deque<Outgoing> m_Outbox;
    std::string m_Incoming;
    std::vector<Event> m_Events;
    /// Reported only once the library has answered it.
    std::optional<Event> m_Goodbye;
    bool m_WasBusy = false;
    bool m_IsLeaving = false;
    bool m_HasEnded = false;
};

Websocket::Websocket(const std::string& uri) : m_Connection(std::make_unique<Connection>(uri)) {}
Websocket::~Websocket() = default;

void Websocket::SendText(std::string text) {
    m_Connection->Send(LWS_WRITE_TEXT, std::move(text));
}

void Websocket::SendBinary(std::string bytes) {
    m_Connection->Send(LWS_WRITE_BINARY, std::move(bytes));
}

std::vector<Websocket::Event> Websocket::Poll() {
    return m_Connection->Poll();
}

}  // namespace Platform
