/*
 * Sends one mail over SMTP through libcurl's multi interface. The constructor checks the mail and
 * fills a Transfer in order: server, envelope and headers, then the MIME content; last it hands
 * the easy handle to the multi handle. Poll pushes the transfer on until curl reports a result,
 * keeps the error text if there is one, and frees the Transfer. An empty m_Transfer therefore
 * means that the delivery has ended.
 */
#include "platform/net/mail_delivery.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/chrono.h>

#include "platform/files/file.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace Platform {
namespace {

constexpr int kImplicitTlsPort = 465;
constexpr long kTimeoutSeconds = 300;
/// A round sends one buffer, so a single one per poll would make a large attachment crawl.
constexpr int kRoundsPerPoll = 16;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

bool IsPlain(char c, std::string_view punctuation) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           punctuation.find(c) != std::string_view::npos;
}

bool IsAllPlain(std::string_view text, std::string_view punctuation) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) { return IsPlain(c, punctuation); });
}

std::string Bracketed(const std::string& address) {
    Require(IsAllPlain(address, "@.!#$%&'*+-/=?^_`{|}~") && std::ranges::count(address, '@') == 1,
            "The sender or the receiver is not a mail address");
    return "<" + address + ">";
}

// Quotes and backslashes are refused because the sender's name is put between quotes, and control
// characters because a line break would begin a new header. An empty text passes.
const std::string& HeaderText(const std::string& text) {
    Require(std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }),
            "A header of the mail is not plain text");
    return text;
}

/// A file's name may hold anything, and it ends up in a header.
std::string AttachmentName(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    // Replaces byte by byte: "é.txt" in UTF-8 becomes "__.txt".
    std::ranges::replace_if(
        name, [](char c) { return !IsPlain(c, " .-"); }, '_');
    return name;
}

}  // namespace

struct MailDelivery::Transfer {
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    // The easy handle has to leave the multi handle before either is freed. If the constructor
    // throws before adding it, this does nothing.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    // The option is passed through C varargs, so `value` must have exactly the type curl expects,
    // such as long and not int. Curl copies strings, which allows temporaries, but it keeps plain
    // pointers to the lists and to errorText.
    template <class T>
    void Set(CURLoption option, T value) {
        Require(curl_easy_setopt(easy.get(), option, value) == CURLE_OK, "The mail can't be set up");
    }

    static void Append(List& list, const std::string& line) {
        // Appending to a list returns the same head, so it is released first; otherwise reset
        // would free the very list it was given.
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }

    void SetServer(const SmtpClient& client) {
        Require(IsAllPlain(client.host, ".-:[]"), "The SMTP host is missing or malformed");
        // With TLS, port 465 gives "smtps", encrypted from the first byte. Port 587 gives "smtp",
        // and CURLUSESSL_ALL then fails the transfer unless STARTTLS succeeds.
        const char* scheme = client.useTls && client.port == kImplicitTlsPort ? "smtps" : "smtp";
        Set(CURLOPT_URL, fmt::format("{}://{}:{}", scheme, client.host, client.port).c_str());
        Set(CURLOPT_USE_SSL, static_cast<long>(client.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);
        Set(CURLOPT_USERNAME, client.user.c_str());
        Set(CURLOPT_PASSWORD, client.password.c_str());
        Set(CURLOPT_PROXY, "");
        // Covers the whole delivery, from connecting to the last byte of the attachment.
        Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText);
    }

    void SetEnvelope(const Mail& mail) {
        Set(CURLOPT_MAIL_FROM, Bracketed(mail.from).c_str());
        Append(receivers, Bracketed(mail.to));
        Set(CURLOPT_MAIL_RCPT, receivers.get());

        // The time is broken down as UTC, which is what makes the fixed "+0000" below right.
        const std::tm now = fmt::gmtime(static_cast<std::time_t>(Clock::UnixMilliseconds() / 1000));
        Append(headers, fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", now));
        Append(headers, fmt::format("From: \"{}\" {}", HeaderText(mail.fromName), Bracketed(mail.from)));
        Append(headers, "To: " + Bracketed(mail.to));
        Append(headers, "Subject: " + HeaderText(mail.subject));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetContent(const Mail& mail) {
        // Line ends are first reduced to "\n", so that an existing "\r\n" isn't doubled:
        // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
        AddPart(ReplaceAll(ReplaceAll(mail.body, "\r\n", "\n"), "\n", "\r\n"), "text/plain; charset=utf-8");
        if (!mail.attachment.empty()) {
            const auto bytes = IsFile(mail.attachment) ? ReadFile(mail.attachment) : std::nullopt;
            Require(bytes.has_value(), "The attachment " + mail.attachment.string() + " does not exist");
            curl_mime_filename(AddPart(*bytes, "application/octet-stream"), AttachmentName(mail.attachment).c_str());
        }
        Set(CURLOPT_MIMEPOST, content.get());
    }

    curl_mimepart* AddPart(const std::string& bytes, const char* type) {
        curl_mimepart* part = curl_mime_addpart(content.get());
        // Curl copies the bytes, so the caller's string may go afterwards. Base64 carries any byte
        // and keeps the lines within SMTP's limit.
        Require(curl_mime_data(part, bytes.data(), bytes.size()) == CURLE_OK &&
                    curl_mime_type(part, type) == CURLE_OK && curl_mime_encoder(part, "base64") == CURLE_OK,
                "The mail can't be put together");
        return part;
    }

    // Members are destroyed from the last to the first, so the order matters: the lists and this
    // buffer must outlive the easy handle that points to them, and `content` is made from `easy`.
    char errorText[CURL_ERROR_SIZE] = {};
    List receivers{nullptr, curl_slist_free_all};
    List headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> content{curl_mime_init(easy.get()), curl_mime_free};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

MailDelivery::MailDelivery(const SmtpClient& client, const Mail& mail) {
    // Runs once per process. A failure is remembered, and every later delivery throws too.
    static const bool isStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Require(isStarted, "The network library can't be started");
    m_Transfer = std::make_unique<Transfer>();
    m_Transfer->SetServer(client);
    m_Transfer->SetEnvelope(mail);
    m_Transfer->SetContent(mail);
    Require(curl_multi_add_handle(m_Transfer->multi.get(), m_Transfer->easy.get()) == CURLM_OK,
            "The mail can't be started");
}

MailDelivery::~MailDelivery() = default;

bool MailDelivery::Poll() {
    if (!m_Transfer) return true;
    // Starts above 0 to enter the loop; curl then sets it to the number of transfers still
    // running, and 0 ends the loop early.
    int count = 1;
    for (int round = 0; round < kRoundsPerPoll && count > 0; ++round)
        curl_multi_perform(m_Transfer->multi.get(), &count);
    const CURLMsg* message = curl_multi_info_read(m_Transfer->multi.get(), &count);
    if (!message) return false;
    if (const CURLcode result = message->data.result; result != CURLE_OK) {
        // Curl doesn't fill the buffer for every error, hence the general text as a substitute.
        // Both the message and the buffer belong to the Transfer, so they are read before the
        // reset.
        m_Error = m_Transfer->errorText[0] ? m_Transfer->errorText : curl_easy_strerror(result);
    }
    m_Transfer.reset();
    return true;
}

}  // namespace Platform
