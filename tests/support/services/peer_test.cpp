/*
 * Runs a Python server as a child process for one test and lets the test wait on it. The two sides
 * share a temporary folder: the script gets its path as an argument, and what it writes there
 * comes back through `Published`, beginning with the file "port". Waiting goes through `RunUntil`,
 * which keeps the frames running meanwhile.
 */
#include "support/services/peer_test.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "platform/files/file.h"
#include "support/paths.h"
#include "support/platform/child_process.h"

namespace Testing {
namespace {

constexpr std::chrono::seconds kPatience{90};
/// The distribution's own, which has its packages. Another may come first on the search path.
constexpr const char* kPython = "/usr/bin/python3";

}  // namespace

PeerTest::~PeerTest() {
    // Stands before the early return, because `StartPeer` sets the variable before it spawns, and
    // a throw in between leaves `m_Peer` at 0.
    unsetenv("SSL_CERT_FILE");
    if (m_Peer == 0) return;
    kill(m_Peer, SIGKILL);
    waitpid(m_Peer, nullptr, 0);
}

int PeerTest::StartPeer(std::string_view script, Certificate certificate) {
    std::vector<std::string> command = {kPython, "-B", SourceFolder() / "tests/support/peers" / script, TempPath("")};
    if (certificate != Certificate::None) {
        const std::string file = TempPath("certificate.pem"), key = TempPath("key.pem");
        MakeCertificate(file, key, certificate == Certificate::TrustedForAnotherHost ? "example.org" : "localhost");
        if (certificate != Certificate::Untrusted) setenv("SSL_CERT_FILE", file.c_str(), 1);
        command.insert(command.end(), {file, key});
    }
    m_Peer = Spawn(std::move(command));
    // The port file doubles as the sign that the server is up.
    if (!RunUntil([&] { return Published("port").has_value(); })) throw std::runtime_error("The server did not start");
    return std::stoi(*Published("port"));
}

std::optional<std::string> PeerTest::Published(std::string_view name) const {
    return Platform::ReadFile(TempPath(name));
}

bool PeerTest::RunUntil(const std::function<bool()>& isDone) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    return true;
}

}  // namespace Testing
