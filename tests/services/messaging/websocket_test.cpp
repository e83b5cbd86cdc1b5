#include "platform/json_record.h"
#include "platform/text/strings.h"
#include "resources/settings/app_config.h"
#include "services/messaging/message_protocol.h"
#include "services/messaging/package_protocol.h"
#include "services/messaging/websocket_mgr.h"
#include "support/services/heard_events.h"
#include "support/services/peer_test.h"

namespace Dorvi {
namespace {

using namespace std::string_literals;
using Platform::Json;
using Platform::ToHex;

using ProtocolTest = Testing::PlatformTest;

TEST_F(ProtocolTest, WritesTheWireFormatAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToHex(PackageProtocol::encode(PackageType::PKG_KICK, std::string(0x010203, 'x')).substr(0, 5)),
              "0501020378");
    EXPECT_EQ(ToHex(MessageProtocol::encode(253, 0x13, 0x1A, 0x0203, "!")), "fd231a020321");
    EXPECT_THROW(PackageProtocol::encode(PackageType::PKG_DATA, std::string(1 << 24, 'x')), std::out_of_range);
    EXPECT_THROW(MessageProtocol::encode(256, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(MessageProtocol::encode(1, 0, 256, 0), std::out_of_range);
    EXPECT_THROW(MessageProtocol::encode(1, 0, 0, 65536), std::out_of_range);
    for (const char* route : {"", "C11A003", "C11A00030", "X11A0003", "C11G0003", "C-1A0003", "C 1A0003"}) {
        EXPECT_FALSE(MessageProtocol::ParseRoute(route)) << route;
    }
}

TEST_F(ProtocolTest, FieldsAreWrittenInPlaceAndNeverReadBeyondTheEnd) {
    std::string data = "abcde";
    MessageProtocol::writeShort(1, 0x81FF, data);
    MessageProtocol::writeInt(4, 0x01020304, data);
    EXPECT_EQ(data,
              "a\x81\xFF"
              "d\1\2\3\4");
    EXPECT_EQ(MessageProtocol::readShort(1, data), 0x81FF);
    EXPECT_THROW(MessageProtocol::readShort(7, data), std::out_of_range);
    EXPECT_THROW(MessageProtocol::writeShort(0, 0x10000, data), std::out_of_range);
}

TEST_F(ProtocolTest, ReadsMessagesAndDropsBrokenOnes) {
    const Message message = MessageProtocol::decode("\xfd\x4c\x9a\x80\x03hi").value();
    EXPECT_EQ(message.type, MessageType::MSG_PUSH);
    EXPECT_EQ(message.mid, 253u);
    EXPECT_EQ(message.route, "P129A8003");
    EXPECT_EQ(message.data, "hi");
    EXPECT_EQ(MessageProtocol::decode("\1\1\0\0\0"s).value().route, "F1000000");

    ExpectError("shorter than its header");
    ExpectError("unknown type 5");
    EXPECT_FALSE(MessageProtocol::decode("\1\x21\1\1"));
    EXPECT_FALSE(MessageProtocol::decode("\1\x51\1\1\1"));
}

class WebsocketTest : public Testing::PeerTest {
protected:
    WebsocketTest() {
        for (const char* entry : {"WebSocket connect", "is now Open!", "OnMessageRecv"}) m_Log.Allow(entry);
    }

    static WebsocketMgr& socket() { return *WebsocketMgr::S(); }

    static void ConnectTo(const std::string& uri) {
        Platform::FromJson(Json::Object{{"websocketUri", uri}}, *AppConfig::S());
        socket().Connect();
    }

    void Connect(Certificate certificate = Certificate::None) {
        const int port = StartPeer("websocket_server.py", certificate);
        ConnectTo(fmt::format("{}:{}/play?v=1", certificate == Certificate::None ? "ws://127.0.0.1" : "wss://localhost",
                              port));
    }

    std::string NextText() {
        EXPECT_TRUE(RunUntil([&] { return m_Texts.all.size() > m_Read; }));
        return m_Texts.all.at(m_Read++)[0].As<std::string>();
    }

    void ExpectRefusal() {
        ExpectError("OnError: error occured: ");
        EXPECT_TRUE(RunUntil([&] { return m_Errors.count() + m_Opens.count() > 0; }));
        EXPECT_EQ(m_Opens.count(), 0);
    }

    Testing::HeardEvents m_Opens{EngineEventID::OnWebSocketOpen};
    Testing::HeardEvents m_Texts{EngineEventID::OnWebsocketStringMsg};
    Testing::HeardEvents m_Bodies{EngineEventID::OnWebsocketBinaryRecv};
    Testing::HeardEvents m_Errors{EngineEventID::OnWebsocketError};
    size_t m_Read = 0;
};

TEST_F(WebsocketTest, CarriesTextsAndPackagesOverTlsAndAnswersHeartbeats) {
    Connect(Certificate::Trusted);
    socket().SendMsg("path");
    EXPECT_EQ(NextText(), "/play?v=1");
    socket().SendMsg("olá");
    EXPECT_EQ(NextText(), "olá");

    ExpectError("Dropped a frame of 3 bytes");
    const std::string large(300'000, 'x');
    socket().SendMsg("send 000000");
    socket().SendMsg("pieces 00000001616263");
    socket().SendMsg("send 05000000" + ToHex(large));
    socket().SendMsg("send 03000000");
    EXPECT_EQ(NextText(), "got 03000000");
    ASSERT_EQ(m_Bodies.count(), 2);
    EXPECT_EQ(m_Bodies.all[0][0].As<std::string>(), "abc");
    EXPECT_TRUE(m_Bodies.all[1][0].As<std::string>() == large);

    socket().Destroy();
    ASSERT_TRUE(RunUntil([&] { return Published("goodbye").has_value(); }));
    EXPECT_EQ(Published("goodbye"), "1000");
}

TEST_F(WebsocketTest, MessageNumbersWrapAndOnlySentMessagesUseOne) {
    socket().SendMsg(1, 2, 3, "unconnected");
    Connect();
    ExpectError("mainid 256 does not fit");
    ExpectError("malformed route");
    socket().SendMsg(1, 256, 3, "");
    socket().SendMsg("C11A", "");
    for (int i = 0; i < 255; ++i) socket().SendMsg("C11A0003", "!");
    for (int i = 0; i < 255; ++i) ASSERT_EQ(NextText(), fmt::format("got 00000006{:02x}211a000321", i % 253 + 1));
}

TEST_F(WebsocketTest, ReconnectsAfterAnErrorButNotAfterAClose) {
    Connect();
    ExpectError("OnError: error occured: The connection was lost");
    socket().SendMsg("drop");
    ASSERT_TRUE(RunUntil([&] { return m_Errors.count() == 1; }));
    RunSeconds(0.9);
    EXPECT_EQ(m_Log.Count("WebSocket connect"), 1);
    RunSeconds(0.2);
    EXPECT_EQ(m_Log.Count("WebSocket connect"), 2);
    ASSERT_TRUE(RunUntil([&] { return m_Opens.count() == 2; }));
    EXPECT_EQ(m_Opens.all[1][0].As<int>(), 2);

    ExpectError("OnClosed: code=4001, msg=bye");
    socket().SendMsg("close");
    ASSERT_TRUE(RunUntilLogged("OnClosed"));
    RunSeconds(3);
    EXPECT_EQ(m_Log.Count("WebSocket connect"), 2);
}

TEST_F(WebsocketTest, DestroyCallsOffTheReconnection) {
    ConnectTo("http://localhost/");
    ExpectRefusal();
    socket().Destroy();
    RunSeconds(3);
    EXPECT_EQ(m_Log.Count("WebSocket connect"), 1);
}

TEST_F(WebsocketTest, APortWithoutAServerIsAnError) {
    ConnectTo("ws://127.0.0.1:1");
    ExpectRefusal();
}

TEST_F(WebsocketTest, RefusesAnUntrustedCertificate) {
    Connect(Certificate::Untrusted);
    ExpectRefusal();
}

TEST_F(WebsocketTest, RefusesTheCertificateOfAnotherHost) {
    Connect(Certificate::TrustedForAnotherHost);
    ExpectRefusal();
}

}  // namespace
}  // namespace Dorvi
