/*
 * Loads the mail settings asset, keeps it for later calls and picks the SMTP host that belongs to
 * the chosen mail client.
 */
#include "services/messaging/mail_config.h"

#include "core/base/log.h"
#include "core/engine_names.h"
#include "engine/assets/settings.h"
#include "platform/json_record.h"

namespace Dorvi {
namespace {

constexpr int kLargestPort = 65535;

}  // namespace

const MailConfig* MailConfig::S() {
    static std::optional<MailConfig> instance;
    // Only success is kept: while the asset is missing, each call searches and logs again.
    if (instance) return &*instance;
    const auto settings = std::dynamic_pointer_cast<Settings>(Assets::Find("Resources/Config/MailConfig"));
    if (settings) return &instance.emplace(Platform::FromJson<MailConfig>(settings->values()));
    Log::e("Not Find Mail Config File.");
    return nullptr;
}

void MailConfig::MapJson(Platform::JsonFields& fields) {
    // The error for a value of the wrong type might quote it, so a password that is no text counts as missing.
    Platform::Json password;
    fields("mailSender", m_MailSender)("mailPWD", password)("mailReceiver", m_MailReceiver);
    // Otherwise m_MailPWD keeps its value, which is empty in a new object.
    if (password.isString()) m_MailPWD = password.AsString();
    fields("enableSSL", m_EnableSSL)("smtpPort", m_SmtpPort, 0, kLargestPort)("customSmtp", m_CustomSmtp);
    // The limits are the first and last enumerators, so one added after CUSTOM needs a new upper
    // limit here.
    fields("mailClient", m_MailClient, MailClientType::FirstProvider, MailClientType::CUSTOM);
    fields("firstProviderSmtp", m_FirstProviderSmtp)("secondProviderSmtp", m_SecondProviderSmtp);
}

std::string MailConfig::smtpHost() const {
    switch (m_MailClient) {
        case MailClientType::FirstProvider: return m_FirstProviderSmtp;
        case MailClientType::SecondProvider: return m_SecondProviderSmtp;
        case MailClientType::CUSTOM: return m_CustomSmtp;
    }
    // Reached only by a number outside the enumerators, such as one made by a cast.
    return {};
}

}  // namespace Dorvi
