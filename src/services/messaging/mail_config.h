#pragma once

#include <string>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

enum class MailClientType { FirstProvider, SecondProvider, CUSTOM };

/// The settings asset of the feedback mail. It ships without an account.
struct MailConfig {
    /// Loaded on first use. Null, with an error logged, when there is no such asset.
    static const MailConfig* S();

    void MapJson(Platform::JsonFields& fields);

    /// The host that `mailClient` chooses; empty for an unknown choice.
    std::string smtpHost() const;

    /// Also the name to log in with.
    std::string mailSender;
    /// Never to be logged.
    std::string mailPWD;
    std::string mailReceiver;
    bool enableSSL = true;
    int smtpPort = 587;
    MailClientType mailClient = MailClientType::FirstProvider;
    std::string firstProviderSmtp;
    std::string secondProviderSmtp;
    std::string customSmtp;
};

}  // namespace Dorvi
