#include "engine/assets/settings.h"
#include "platform/files/file.h"
#include "platform/text/strings.h"
#include "services/messaging/mail_mgr.h"
#include "support/services/peer_test.h"

namespace Dorvi {
namespace {

using Platform::Json;

class MailTest : public Testing::PeerTest {
protected:
    MailTest() {
        MailMgr::S()->sentCallback = [this] { ++m_Sent; };
    }

    static void Configure(int port, const Json& changes = Json::Object{}) {
        Json config = Json::Parse(R"({"mailSender": "game@example.org", "mailPWD": "open sesame",
            "mailReceiver": "makers@example.org", "mailClient": 2, "customSmtp": "localhost"})");
        config.Set("smtpPort", port);
        config.MergePatch(changes);
        Settings::SetPatch(Json::Object{{"MailConfig", config}});
    }

    int m_Sent = 0;
};

TEST_F(MailTest, AMailArrivesWithItsAttachmentAndOutsideTextStaysOutOfTheHeaders) {
    Configure(StartPeer("smtp_server.py", Certificate::Trusted));
    std::string bytes;
    for (int i = 0; i < 200'000; ++i) bytes += static_cast<char>(i * 7);
    Platform::ReplaceFile(TempPath("log\"\r\nBcc: x.bin"), bytes);

    MailMgr::S()->SendFeedbackMail("João\r\nBcc: spy@example.org", "joao@example.org", "Ótimo!\n.\nQUIT",
                                   TempPath("log\"\r\nBcc: x.bin"));
    ASSERT_TRUE(RunUntilLogged("Mail "));
    EXPECT_EQ(m_Sent, 1);
    const Json mail = Json::Parse(Published("mail").value());
    EXPECT_EQ(mail["receivers"].Dump(), R"(["makers@example.org"])");
    EXPECT_EQ(mail["headers"]["from"].AsString(), "Feedback from Tallowin <game@example.org>");
    EXPECT_EQ(mail["headers"]["subject"].AsString(), "Feedback from Tallowin");
    EXPECT_FALSE(mail["headers"].Contains("bcc"));
    EXPECT_EQ(mail["body"].AsString(),
              "Name: João\nBcc: spy@example.org\nEmail: joao@example.org\n\nFeedback\n\nÓtimo!\n.\nQUIT");
    EXPECT_TRUE(mail["attachments"]["log___Bcc_ x.bin"] == Json(Platform::ToHex(bytes)));
}

/// The account of the tests, without the settings named.
void ConfigureWithout(std::initializer_list<const char*> keys, const Json& changes = Json::Object{}) {
    Json config = Json::Parse(R"({"mailSender": "game@example.org", "mailPWD": "open sesame",
        "mailReceiver": "makers@example.org", "mailClient": 2, "customSmtp": "localhost"})");
    config.MergePatch(changes);
    for (const char* key : keys) config.Set(key, nullptr);
    Settings::SetPatch(Json::Object{{"MailConfig", config}});
}

TEST_F(MailTest, WithoutAPortTheMailGoesToPort587) {
    ConfigureWithout({"smtpPort"});
    ExpectError("Mail Error: Failed to connect to localhost port 587 ");
    MailMgr::S()->SendFeedbackMail("Ana", "ana@example.org", "Hello", "");
    ASSERT_TRUE(RunUntilLogged("Mail"));
    EXPECT_EQ(m_Sent, 0);
}

TEST_F(MailTest, WithoutTheTlsSettingAServerThatOffersNoTlsGetsNothing) {
    ConfigureWithout({"enableSSL"}, Json::Object{{"smtpPort", StartPeer("smtp_server.py", Certificate::None)}});
    ExpectError("Mail Error: STARTTLS not supported");
    MailMgr::S()->SendFeedbackMail("Ana", "ana@example.org", "Hello", "");
    ASSERT_TRUE(RunUntilLogged("Mail"));
    EXPECT_EQ(m_Sent, 0);
    EXPECT_FALSE(Published("mail"));
    EXPECT_FALSE(Published("login"));
}

class FailingMailTest : public MailTest {
public:
    struct Case {
        Certificate certificate;
        const char* settings;
        const char* attachment;
        const char* error;
        bool triesToLogIn = false;
    };

    static std::vector<Case> Cases() {
        using enum Certificate;
        return {{Untrusted, "{}", "", "Mail Error: SSL certificate problem"},
                {TrustedForAnotherHost, "{}", "", "Mail Error: SSL: no alternative certificate"},
                {None, "{}", "", "Mail Error: STARTTLS not supported"},
                {Trusted, R"({"mailPWD": "wrong sesame"})", "", "Mail Error: Login denied", true},
                {Trusted, "{}", "/no/such/file", "Mail Error: The attachment"},
                {Trusted, R"({"mailReceiver": " "})", "", "MailConfig info missing."},
                {Trusted, R"({"mailSender": " "})", "", "MailConfig info missing."},
                {Trusted, R"({"mailPWD": ""})", "", "MailConfig info missing."},
                {Trusted, R"({"mailReceiver": "a@example.org\r\nDATA"})", "", "not a mail address"},
                {Trusted, R"({"mailClient": 1})", "", "Mail Error: The SMTP host"}};
    }
};

class EachFailingMail : public FailingMailTest, public testing::WithParamInterface<FailingMailTest::Case> {};

TEST_P(EachFailingMail, IsLoggedAndSendsNothing) {
    Configure(StartPeer("smtp_server.py", GetParam().certificate), Json::Parse(GetParam().settings));
    ExpectError(GetParam().error);
    MailMgr::S()->SendFeedbackMail("Ana", "ana@example.org", "Hello", GetParam().attachment);
    ASSERT_TRUE(RunUntilLogged("Mail"));
    EXPECT_EQ(m_Sent, 0);
    EXPECT_FALSE(Published("mail"));
    EXPECT_EQ(Published("login").has_value(), GetParam().triesToLogIn);
    EXPECT_EQ(m_Log.Count("sesame"), 0);
}

INSTANTIATE_TEST_SUITE_P(Mail, EachFailingMail, testing::ValuesIn(FailingMailTest::Cases()));

}  // namespace
}  // namespace Dorvi
