#pragma once

#include <functional>
#include <memory>

#include "platform/net/http_message.h"

namespace Platform {

/// An HTTP server on a free port of 127.0.0.1, for as long as it lives.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Percent-decoded, without the query.
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        HttpHeaders headers;
        std::string body;

        /// Empty when there is no such header in any letter case.
        std::string Header(std::string_view name) const;
    };

    /// How much of a reply reaches the client. The last two act out a bad connection.
    enum class Delivery { Whole, CutOff, Never };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        HttpHeaders headers;
        Delivery delivery = Delivery::Whole;
    };

    /// Runs on the server's threads, one call at a time. An exception that leaves it is answered with status 500.
    using Handler = std::function<Reply(const Request& request)>;

    /// Accepts connections once it returns. Throws `std::runtime_error` when no port can be had.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path = {}) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Platform
