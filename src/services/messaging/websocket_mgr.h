#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/base/mono_singleton.h"
#include "platform/net/websocket.h"

namespace Dorvi {

/// The connection to the server that `AppConfig` names. What arrives goes out on the event bus, but for heartbeats,
/// which are answered here. After an error it connects again, as often as it takes; after a close it does not.
class WebsocketMgr final : public TMonoSingleton<WebsocketMgr> {
public:
    /// Does nothing while there is a connection.
    void Connect();
    /// Closes the connection, or calls off the wait for the next one. The manager itself stays.
    void Destroy();

    // Without a connection these do nothing. A number that does not fit its field, or a malformed route, is logged as
    // an error and uses up no message number.
    void SendMsg(std::string msg);
    void SendMsg(uint32_t flag, uint32_t mainid, uint32_t subid, std::string_view body);
    void SendMsg(std::string_view protoal, std::string_view body);
    void SendHeartPkg();

private:
    void OnUpdate() override;
    void Dispatch(const Platform::Websocket::Event& event);
    void DestroySocket() { m_Websocket.reset(); }

    void OnWebSocketOpen();
    void OnMessageRecv(const std::string& message);
    void OnBinaryRecv(std::string_view frame);
    void OnClosed(int code, const std::string& message);
    void OnError(const std::string& error, int httpStatus);

    std::shared_ptr<Platform::Websocket> m_Websocket;
    /// How many messages were sent, and how many connections opened.
    uint32_t m_Mid = 0;
    int m_ConcentCount = 0;
    int m_ReconnectTimer = 0;
};

}  // namespace Dorvi
