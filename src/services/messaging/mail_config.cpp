#include "services/messaging/mail_config.h"

#include "core/base/log.h"
#include "core/engine_names.h"
#include "engine/assets/settings.h"
#include "platform/json_record.h"

namespace Dorvi {

const MailConfig* MailConfig::S() {
    static std::optional<MailConfig> instance;
    if (instance) return &*instance;
    const auto settings = std::dynamic_pointer_cast<Settings>(Assets::Find("Resources/Config/MailConfig"));
    if (settings) return &instance.emplace(Platform::FromJson<MailConfig>(settings->values()));
    Log::e("Not Find Mail Config File.");
    return nullptr;
}

void MailConfig::MapJson(Platform::JsonFields& fields) {
    // The error for a value of the wrong type might quote it, so a password that is no text counts as missing.
    Platform::Json password;
    fields("mailSender", mailSender)("mailPWD", password)("mailReceiver", mailReceiver);
    if (password.isString()) mailPWD = password.AsString();
    fields("enableSSL", enableSSL)("smtpPort", smtpPort)("mailClient", mailClient)("customSmtp", customSmtp);
    fields("firstProviderSmtp", firstProviderSmtp)("secondProviderSmtp", secondProviderSmtp);
}

std::string MailConfig::smtpHost() const {
    switch (mailClient) {
        case MailClientType::FirstProvider: return firstProviderSmtp;
        case MailClientType::SecondProvider: return secondProviderSmtp;
        case MailClientType::CUSTOM: return customSmtp;
    }
    return {};
}

}  // namespace Dorvi
