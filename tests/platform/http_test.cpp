/*
 * Drives the HTTP client against servers on this computer, so that no outside network is needed.
 * The fixture's server picks its behaviour by the request's path, and the client's completions
 * collect responses in a list that the tests inspect. Transfers progress on their own, but
 * completions run only inside Poll, so a test first waits for the transfers and then polls.
 * Retries follow the fixture's clock, which the tests advance by hand.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/net/http_client.h"
#include "platform/net/loopback_server.h"
#include "support/platform/child_process.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

using Delivery = LoopbackServer::Delivery;

/// Answers "secret" to any GET over HTTPS on 127.0.0.1, showing the certificate in the file `certificate`.
class HttpsServer {
public:
    // Binding comes before the thread starts so that the port is known and a failure can be thrown
    // to the caller. The constructor returns only once the server is running, so the first request
    // finds it listening.
    HttpsServer(const std::string& certificate, const std::string& key) : m_Server(certificate.c_str(), key.c_str()) {
        m_Server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secret", "text/plain");
        });
        // Each connection ends after one answer, so that stopping does not wait for an idle one.
        m_Server.set_keep_alive_max_count(1);
        m_Server.set_socket_options([](socket_t) {});
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) throw std::runtime_error("No port is free for an HTTPS server");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    // Stopping makes the listening call return. The join must follow before the members go, since
    // the thread uses the server and destroying a joinable std::thread terminates the program.
    ~HttpsServer() {
        m_Server.stop();
        m_Thread.join();
    }

    // The name is localhost, not the bound address, because the certificate is checked against the
    // host in the URL.
    std::string Url() const { return fmt::format("https://localhost:{}/", m_Port); }

private:
    httplib::SSLServer m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

class HttpTest : public Testing::PlatformTest {
protected:
    // Answers while the test's own thread waits for transfers, hence the atomic counter. An
    // unlisted path is echoed as method, path, token and body, so a POST to /p with token 7 and
    // body {} gives "POST /p7{}".
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
        ++m_Hits;
        if (request.path == "/missing") return {.status = 404};
        if (request.path == "/cut") return {.body = "only half arrives", .delivery = Delivery::CutOff};
        if (request.path == "/silent") return {.delivery = Delivery::Never};
        if (request.path == "/moved") return {.status = 302, .headers = {{"Location", "/there"}}};
        if (request.path == "/to-file") return {.status = 302, .headers = {{"Location", "file:///etc/os-release"}}};
        if (request.path == "/throw") throw std::runtime_error("broken handler");
        return {.body = request.method + " " + request.path + request.Header("x-token") + request.body};
    }

    HttpClient::RequestId Send(HttpRequest request) {
        return m_Client.Send(std::move(request), [this](const HttpResponse& r) { m_Responses.push_back(r); });
    }

    // Stands for one turn of a program's loop: transfers finish first, then their completions run
    // on the calling thread.
    void Frame() {
        m_Client.WaitForTransfers();
        m_Client.Poll();
    }

    // Returns the first response to arrive in this frame. If none came, at(0) throws and the test
    // fails instead of reading an empty list.
    HttpResponse Fetch(HttpRequest request) {
        m_Responses.clear();
        Send(std::move(request));
        Frame();
        return m_Responses.at(0);
    }

    // Environment variables outlive a test, so they are cleared here, where even a test that ended
    // early passes.
    ~HttpTest() override {
        for (const char* name : {"SSL_CERT_FILE", "http_proxy", "https_proxy"}) unsetenv(name);
    }

    // Members are destroyed from the last to the first, so the server is gone before the counter
    // its handler increments.
    std::atomic<int> m_Hits = 0;
    LoopbackServer m_Server{[this](const LoopbackServer::Request& request) { return Serve(request); }};
    HttpClient m_Client;
    std::vector<HttpResponse> m_Responses;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyAndFollowsRedirects) {
    // A request sent through this proxy would fail, so the answers below show that loopback
    // addresses bypass it.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(Fetch({.url = m_Server.Url("/" + EscapeUrl("a b?ç"))}).body, "GET /a b?ç");
    EXPECT_EQ(Fetch({m_Server.Url("/p"), "POST", {{"X-Token", "7"}}, "{}"}).body, "POST /p7{}");
    EXPECT_EQ(Fetch({.url = m_Server.Url("/moved")}).body, "GET /there");
    EXPECT_TRUE(m_Responses[0].ok());
}

TEST_F(HttpTest, EveryKindOfFailureEndsInAnError) {
    // The temporary server is gone at the end of this statement, which leaves a URL whose port no
    // longer listens.
    const std::string closedPort = LoopbackServer(nullptr).Url();
    // The status is whatever arrived before the failure. A body cut short, or "GET /long" with its
    // 9 bytes against a limit of 3, still reports 200, and a redirect to a file stays at 302.
    // Where no answer came, or the request was refused before sending, it is 0.
    const std::pair<HttpRequest, int> cases[] = {
        {{.url = m_Server.Url("/missing")}, 404},
        {{.url = m_Server.Url("/throw")}, 500},
        {{.url = m_Server.Url("/cut")}, 200},
        {{.url = m_Server.Url("/silent"), .timeoutSeconds = 0.1}, 0},
        {{.url = m_Server.Url("/long"), .maxResponseBytes = 3}, 200},
        {{.url = m_Server.Url("/to-file")}, 302},
        {{.url = m_Server.Url("/"), .headers = {{"X-Token", "1\r\nX-Admin: 1"}}}, 0},
        {{.url = closedPort, .timeoutSeconds = 1}, 0},
        {{.url = "file:///etc/os-release"}, 0},
        {{.url = ""}, 0},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.ok()) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
    }
}

TEST_F(HttpTest, HttpsAcceptsOnlyACertificateOfTheHostFromTheNamedAuthorities) {
    const struct {
        const char* name;
        const char* host;
        bool isNamed;
        bool isAccepted;
    } cases[] = {
        {"trusted", "localhost", true, true},
        // Named by nothing, it goes to the system's authorities, which have never seen it.
        {"self-signed", "localhost", false, false},
        {"for another host", "example.org", true, false},
    };
    // A peer on this computer is reached directly, whatever proxy is set.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    // A named certificate acts as its own authority. One client serves all the rounds, so a change
    // of SSL_CERT_FILE has to take effect with the next request.
    for (const auto& [name, host, isNamed, isAccepted] : cases) {
        const std::string certificate = TempPath(std::string(name) + ".pem"),
                          key = TempPath(std::string(name) + ".key");
        Testing::MakeCertificate(certificate, key, host);
        if (isNamed) {
            setenv("SSL_CERT_FILE", certificate.c_str(), 1);
        } else {
            // Clears what the previous round named.
            unsetenv("SSL_CERT_FILE");
        }
        const HttpsServer server(certificate, key);
        const HttpResponse response = Fetch({.url = server.Url()});
        EXPECT_EQ(response.ok(), isAccepted) << name << ": " << response.error;
        EXPECT_EQ(response.body, isAccepted ? "secret" : "") << name;
    }
}

TEST_F(HttpTest, WaitingGivesUpOnASilentServerAndLeavesTheRequestOpen) {
    // The timeout is far longer than the wait, so the wait has to end by itself with this request
    // still pending.
    Send({.url = m_Server.Url("/silent"), .timeoutSeconds = 200});
    EXPECT_EQ(Fetch({.url = m_Server.Url("/other")}).body, "GET /other");
    EXPECT_TRUE(m_Client.hasPending());
}

TEST_F(HttpTest, RetriesWaitForTheClock) {
    Send({.url = m_Server.Url("/missing"), .retries = 2, .retryDelaySeconds = 5});
    // Each pair holds the seconds to advance and the total hits expected after them. The attempts
    // fall at 0, 5 and 10 seconds: at 4 seconds the count is still 1, and one second later it is
    // 2.
    for (const auto& [seconds, hits] : {std::pair{0, 1}, {4, 1}, {1, 2}, {5, 3}}) {
        EXPECT_TRUE(m_Client.hasPending());
        m_Clock.Advance(seconds);
        Frame();
        EXPECT_EQ(m_Hits, hits);
    }
    EXPECT_FALSE(m_Client.hasPending());
    // The completion ran once, after the last attempt, not once per attempt.
    EXPECT_EQ(m_Responses.size(), 1u);
}

TEST_F(HttpTest, CompletionsRunInOrderFromPollAndMayChangeTheClient) {
    ExpectException("from a completion");
    HttpClient::RequestId cancelled = 0;
    m_Client.Send({.url = m_Server.Url("/first")}, [&](const HttpResponse&) {
        // Captured by reference because the id is assigned only after this request is sent. That
        // works since completions wait for Poll. The transfer of the cancelled request may be
        // finished by then, yet its completion must not run.
        m_Client.Cancel(cancelled);
        Send({.url = m_Server.Url("/late")});
        throw std::runtime_error("from a completion");
    });
    cancelled = Send({.url = m_Server.Url("/cancelled")});
    const HttpClient::RequestId a = Send({.url = m_Server.Url("/a")});
    Send({.url = m_Server.Url("/b")});

    m_Client.WaitForTransfers();
    EXPECT_TRUE(m_Responses.empty());
    // "GET /a" is 6 bytes, and progress can still be asked for until the completion has run.
    EXPECT_EQ(m_Client.GetProgress(a).receivedBytes, 6);
    EXPECT_EQ(m_Client.GetProgress(a).totalBytes, 6);
    m_Client.Poll();
    // The request sent from within the first completion needs a frame of its own.
    Frame();
    const auto body = [](const char* text) { return testing::Field(&HttpResponse::body, text); };
    EXPECT_THAT(m_Responses, testing::ElementsAre(body("GET /a"), body("GET /b"), body("GET /late")));
}

}  // namespace
}  // namespace Platform
