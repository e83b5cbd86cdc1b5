#include "services/messaging/websocket_mgr.h"

#include "core/events/event_system.h"
#include "core/time/timer.h"
#include "resources/settings/app_config.h"
#include "services/messaging/message_protocol.h"
#include "services/messaging/package_protocol.h"

namespace Dorvi {
namespace {

constexpr uint32_t kHighestMid = 253;
constexpr float kReconnectSeconds = 1;

}  // namespace

void WebsocketMgr::Connect() {
    if (m_Websocket || !AppConfig::S()) return;
    Timer::Cancel(m_ReconnectTimer);
    Log::e("WebSocket connect");
    m_Websocket = std::make_shared<Platform::Websocket>(AppConfig::S()->websocketUri());
}

void WebsocketMgr::Destroy() {
    Timer::Cancel(m_ReconnectTimer);
    DestroySocket();
}

void WebsocketMgr::SendMsg(std::string msg) {
    if (m_Websocket) m_Websocket->SendText(std::move(msg));
}

void WebsocketMgr::SendMsg(uint32_t flag, uint32_t mainid, uint32_t subid, std::string_view body) {
    if (!m_Websocket) return;
    try {
        const std::string message = MessageProtocol::encode(m_Mid % kHighestMid + 1, flag, mainid, subid, body);
        m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_DATA, message));
        ++m_Mid;
    } catch (const std::out_of_range& error) {
        Log::e("SendMsg: {0}", error.what());
    }
}

void WebsocketMgr::SendMsg(std::string_view protoal, std::string_view body) {
    if (!m_Websocket) return;
    const std::optional<Message> route = MessageProtocol::ParseRoute(protoal);
    if (!route) return Log::e("SendMsg: malformed route \"{0}\"", protoal);
    SendMsg(route->flag, route->mainid, route->subid, body);
}

void WebsocketMgr::SendHeartPkg() {
    if (m_Websocket) m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
}

void WebsocketMgr::OnUpdate() {
    if (!m_Websocket) return;
    // A listener may end the connection, and then the rest of its events are not wanted.
    const std::weak_ptr<Platform::Websocket> source = m_Websocket;
    for (const Platform::Websocket::Event& event : m_Websocket->Poll()) {
        if (source.expired()) return;
        try {
            Dispatch(event);
        } catch (const std::exception& exception) {
            Log::e(exception);
        }
    }
}

void WebsocketMgr::Dispatch(const Platform::Websocket::Event& event) {
    using enum Platform::Websocket::Event::Kind;
    switch (event.kind) {
        case Open: return OnWebSocketOpen();
        case Text: return OnMessageRecv(event.data);
        case Binary: return OnBinaryRecv(event.data);
        case Closed: return OnClosed(event.code, event.data);
        case Error: return OnError(event.data, event.code);
    }
}

void WebsocketMgr::OnWebSocketOpen() {
    Log::e("WebSocket is now Open!");
    EventSystem::S()->Send(EngineEventID::OnWebSocketOpen, {++m_ConcentCount});
}

void WebsocketMgr::OnMessageRecv(const std::string& message) {
    Log::e("OnMessageRecv: msg={0}", message);
    EventSystem::S()->Send(EngineEventID::OnWebsocketStringMsg, {message});
}

void WebsocketMgr::OnBinaryRecv(std::string_view frame) {
    Log::i("OnBinaryRecv: len={0}", frame.size());
    std::optional<Package> package = PackageProtocol::decode(frame);
    if (!package) return Log::e("Dropped a frame of {0} bytes, which is shorter than its header", frame.size());
    if (package->type == PackageType::PKG_HEARTBEAT) return SendHeartPkg();
    EventSystem::S()->Send(EngineEventID::OnWebsocketBinaryRecv, {std::move(package->body)});
}

void WebsocketMgr::OnClosed(int code, const std::string& message) {
    Log::e("OnClosed: code={0}, msg={1}", code, message);
    DestroySocket();
}

void WebsocketMgr::OnError(const std::string& error, int httpStatus) {
    std::string reason = error;
    if (error.empty()) {
        reason = "Unknown Error ";
        if (httpStatus != 0)
            reason += fmt::format("Status Code from Server: {0} and Message: {1}", httpStatus, "refused");
    }
    Log::e("OnError: error occured: {0}\n", reason);
    DestroySocket();
    // Before the event, so that a listener can call it off.
    m_ReconnectTimer = Timer::S()->Post2Really({this, [this](int) { Connect(); }}, kReconnectSeconds);
    EventSystem::S()->Send(EngineEventID::OnWebsocketError);
}

}  // namespace Dorvi
