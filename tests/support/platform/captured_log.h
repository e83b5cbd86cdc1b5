#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/console.h"

namespace Testing {

/// Records the log. On destruction it fails the test for each warning, error or exception entry that was neither
/// expected nor allowed, and for each expected entry that never came. Texts match when the entry contains them.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// At least one such entry must be written, before or after this call.
    void Expect(Platform::LogKind kind, std::string_view text);

    /// Entries of any kind with this text may be written, or not.
    void Allow(std::string_view text);

    /// The number of entries so far, of any kind, that contain the text.
    int Count(std::string_view text) const;
    /// The same of one kind only.
    int Count(Platform::LogKind kind, std::string_view text) const;

    /// The whole text of the newest entry that contains the text; empty when there is none.
    std::string Latest(std::string_view text) const;

private:
    struct Entry {
        Platform::LogKind kind;
        std::string text;
    };

    void Verify() const;

    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Expected;
    std::vector<std::string> m_Allowed;
    Platform::Console::Listener m_Listener;
};

}  // namespace Testing
