#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

/// An SMTP server and the account to log in with.
struct SmtpClient {
    std::string host;
    int port = 587;
    /// TLS from the start on port 465, and by STARTTLS on any other. A server without it gets nothing.
    bool useTls = true;
    std::string user;
    std::string password;
};

struct Mail {
    /// These four go into headers: the addresses must be bare ones, and the texts printable ASCII.
    std::string from;
    std::string fromName;
    std::string to;
    std::string subject;
    /// Any UTF-8.
    std::string body;
    /// Empty for none.
    std::filesystem::path attachment;
};

/// One mail on its way, without blocking. The server's certificate is checked against the system's authorities, or
/// against the file that `SSL_CERT_FILE` names. Destroying the delivery abandons it.
class MailDelivery {
public:
    /// Throws, before anything is sent, when the host, a header or the attachment can't be used.
    MailDelivery(const SmtpClient& client, const Mail& mail);
    ~MailDelivery();

    /// Moves the delivery on. True once it has ended.
    bool Poll();
    /// Why it ended badly; empty when the server took the mail.
    const std::string& error() const { return m_Error; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_Transfer;
    std::string m_Error;
};

}  // namespace Platform
