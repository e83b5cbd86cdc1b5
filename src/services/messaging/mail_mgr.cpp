#include "services/messaging/mail_mgr.h"

#include "core/base/log.h"
#include "core/time/timer.h"
#include "platform/text/strings.h"
#include "platform/version.h"
#include "services/messaging/mail_config.h"

namespace Dorvi {
namespace {

constexpr float kPollSeconds = 0.01f;

}  // namespace

void MailMgr::SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                               const std::filesystem::path& attachmentPath) {
    if (!IsMailConfValid()) return Log::e("MailConfig info missing.");

    Platform::Mail mail;
    mail.from = MailConfig::S()->mailSender();
    mail.to = MailConfig::S()->mailReceiver();
    mail.subject = mail.fromName = fmt::format("Feedback from {}", Platform::kProductName);
    mail.body = fmt::format("Name: {}\nEmail: {}\n\nFeedback\n\n{}", name, addr, content);
    mail.attachment = attachmentPath;
    try {
        Follow(std::make_shared<Platform::MailDelivery>(GetSmtpClient(), mail));
    } catch (const std::runtime_error& error) {
        OnMailSendComplete(error.what());
    }
}

bool MailMgr::IsMailConfValid() {
    const MailConfig* config = MailConfig::S();
    return config && !IsInputInvalid(config->mailSender()) && !IsInputInvalid(config->mailPWD()) &&
           !IsInputInvalid(config->mailReceiver());
}

bool MailMgr::IsInputInvalid(std::string_view input) {
    return Platform::Trim(input).empty();
}

Platform::SmtpClient MailMgr::GetSmtpClient() {
    const MailConfig& config = *MailConfig::S();
    return {config.smtpHost(), config.smtpPort(), config.enableSSL(), config.mailSender(), config.mailPWD()};
}

void MailMgr::Follow(const std::shared_ptr<Platform::MailDelivery>& delivery) {
    const auto poll = [this, delivery](int) {
        delivery->Poll() ? OnMailSendComplete(delivery->error()) : Follow(delivery);
    };
    Timer::S()->Post2Really({this, poll}, kPollSeconds);
}

void MailMgr::OnMailSendComplete(std::string_view error) const {
    if (!error.empty()) return Log::e("Mail Error: {0}", error);
    Log::i("Mail sent!");
    sentCallback();
}

}  // namespace Dorvi
