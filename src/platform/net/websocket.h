#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// One client connection to a "ws://" or "wss://" address. It keeps itself alive with pings, and checks the server's
/// certificate and name against the system's authorities. Only the look-up of a host's name blocks. Main thread only.
class Websocket {
public:
    /// A longer message from the server ends the connection with an error.
    static constexpr std::size_t kMaxMessageBytes = 32 << 20;

    struct Event {
        /// `Closed` is the server's orderly goodbye, and any other end is an `Error`. Nothing follows either.
        enum class Kind { Open, Text, Binary, Closed, Error };

        Kind kind;
        /// A whole message, the reason for a close, or the text of an error, which may be empty.
        std::string data;
        /// The close code; for an error, the HTTP status with which the handshake was refused, or 0.
        int code = 0;
    };

    /// An address that can't be used is reported by `Poll`, like any other error.
    explicit Websocket(const std::string& uri);
    /// Sends what the network takes at once of the waiting messages, and then says goodbye.
    ~Websocket();

    /// Messages wait, in order, until the connection is open and polled.
    void SendText(std::string text);
    void SendBinary(std::string bytes);

    /// Moves the connection on and gives what has happened since the last call.
    std::vector<Event> Poll();

private:
    class Connection;

    std::unique_ptr<Connection> m_Connection;
};

}  // namespace Platform
