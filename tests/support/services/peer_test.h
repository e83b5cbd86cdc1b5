#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

#include "support/services/services_test.h"

namespace Testing {

/// For tests against one of the servers in "tests/support/peers/", which runs as a process of its own on a free
/// loopback port and ends with the test.
class PeerTest : public ServicesTest {
protected:
    enum class Certificate { None, Trusted, Untrusted, TrustedForAnotherHost };

    ~PeerTest() override;

    /// Gives the port.
    int StartPeer(std::string_view script, Certificate certificate);
    /// What the server has written under that name so far.
    std::optional<std::string> Published(std::string_view name) const;

    /// Runs frames until so. The limit is in true time, and only there to end a test that has failed.
    bool RunUntil(const std::function<bool()>& isDone);
    bool RunUntilLogged(std::string_view text) {
        return RunUntil([&] { return m_Log.Count(text) > 0; });
    }

private:
    pid_t m_Peer = 0;
};

}  // namespace Testing
