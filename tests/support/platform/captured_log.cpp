/*
 * Collects console entries through a listener and, on destruction, checks them against the texts
 * the test announced. The listener appends under a mutex that counting, searching and verifying
 * take too, so entries may come from other threads. Expect and Allow only store texts, and nothing
 * is judged before Verify, so a test may announce an entry after it was written.
 */
#include "support/platform/captured_log.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Testing {
namespace {

// An empty part is found in every text, so an empty expectation matches any entry of its kind.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

const char* NameOf(Platform::LogKind kind) {
    // The kind's numeric value is the index, so the names must keep the order of the enumerators.
    constexpr const char* kNames[] = {"information", "warning", "error", "exception"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

// The listener is the last member: the mutex and the vectors exist before the first entry can
// arrive, and they outlive it.
CapturedLog::CapturedLog()
    : m_Listener([this](Platform::LogKind kind, std::string_view text) {
          const std::lock_guard lock(m_Mutex);
          m_Entries.push_back({kind, std::string(text)});
      }) {}

CapturedLog::~CapturedLog() {
    Verify();
}

void CapturedLog::Expect(Platform::LogKind kind, std::string_view text) {
    m_Expected.push_back({kind, std::string(text)});
}

void CapturedLog::Allow(std::string_view text) {
    m_Allowed.emplace_back(text);
}

int CapturedLog::Count(std::string_view text) const {
    const std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::ranges::count_if(m_Entries, [&](const Entry& e) { return Contains(e.text, text); }));
}

int CapturedLog::Count(Platform::LogKind kind, std::string_view text) const {
    const std::lock_guard lock(m_Mutex);
    return static_cast<int>(
        std::ranges::count_if(m_Entries, [&](const Entry& e) { return e.kind == kind && Contains(e.text, text); }));
}

std::string CapturedLog::Latest(std::string_view text) const {
    const std::lock_guard lock(m_Mutex);
    // Searches from the back, so the first hit is the newest entry.
    const auto found = std::ranges::find_if(m_Entries.rbegin(), m_Entries.rend(),
                                            [&](const Entry& e) { return Contains(e.text, text); });
    return found == m_Entries.rend() ? std::string() : found->text;
}

void CapturedLog::Verify() const {
    const std::lock_guard lock(m_Mutex);
    const auto matches = [](const Entry& entry, const Entry& expected) {
        return entry.kind == expected.kind && Contains(entry.text, expected.text);
    };
    for (const Entry& entry : m_Entries) {
        if (entry.kind == Platform::LogKind::Info) continue;
        // Expectations aren't used up: one covers any number of matching entries, and one entry
        // can fulfil several.
        if (std::ranges::any_of(m_Expected, [&](const Entry& expected) { return matches(entry, expected); })) continue;
        // Allowed texts ignore the kind, unlike expected ones.
        if (std::ranges::any_of(m_Allowed, [&](const auto& text) { return Contains(entry.text, text); })) continue;
        ADD_FAILURE() << "Unexpected " << NameOf(entry.kind) << " in the log: " << entry.text;
    }
    for (const Entry& expected : m_Expected) {
        if (std::ranges::any_of(m_Entries, [&](const Entry& entry) { return matches(entry, expected); })) continue;
        ADD_FAILURE() << "The log lacks the expected " << NameOf(expected.kind) << ": " << expected.text;
    }
}

}  // namespace Testing
