#pragma once

#include <filesystem>
#include <string_view>

#include "core/base/run.h"
#include "core/base/singleton.h"
#include "platform/net/mail_delivery.h"

namespace Dorvi {

/// Mails a player's feedback to the makers, with the account in `MailConfig`. A failure is logged and not retried.
class MailMgr final : public TSingleton<MailMgr> {
public:
    /// Returns at once. The three texts go into the body alone, never into a header.
    void SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                          const std::filesystem::path& attachmentPath = {});

    static bool IsMailConfValid();
    /// Whether the text is empty or blank.
    static bool IsInputInvalid(std::string_view input);

    /// Runs when the server has taken a mail.
    Action sentCallback;

private:
    static Platform::SmtpClient GetSmtpClient();

    void Follow(const std::shared_ptr<Platform::MailDelivery>& delivery);
    void OnMailSendComplete(std::string_view error) const;
};

}  // namespace Dorvi
