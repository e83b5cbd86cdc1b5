#pragma once

#include <string>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

enum class MailClientType { FirstProvider, SecondProvider, CUSTOM };

/// The settings asset of the feedback mail. It ships without an account.
class MailConfig {
public:
    /// Loaded on first use. Null, with an error logged, when there is no such asset.
    static const MailConfig* S();

    void MapJson(Platform::JsonFields& fields);

    /// The host that `mailClient` chooses; empty for an unknown choice.
    std::string smtpHost() const;

    /// Also the name to log in with.
    const std::string& mailSender() const { return m_MailSender; }
    /// Never to be logged.
    const std::string& mailPWD() const { return m_MailPWD; }
    const std::string& mailReceiver() const { return m_MailReceiver; }
    bool enableSSL() const { return m_EnableSSL; }
    int smtpPort() const { return m_SmtpPort; }
    MailClientType mailClient() const { return m_MailClient; }
    const std::string& customSmtp() const { return m_CustomSmtp; }

private:
    std::string m_MailSender;
    std::string m_MailPWD;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::FirstProvider;
    std::string m_FirstProviderSmtp;
    std::string m_SecondProviderSmtp;
    std::string m_CustomSmtp;
};

}  // namespace Dorvi
