#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/mono_singleton.h"
#include "platform/console.h"

namespace Dorvi {

class DebugOverlay;

/// Copies the log, from every thread, into "outLog.txt", and shows the latest warnings and errors over the screen.
class DebugLogger final : public TMonoSingleton<DebugLogger> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/DebugLogger"};
    static constexpr size_t MAX_DUMP_STACK_LINE = 6;

    /// Starts the capture, with an empty file. An empty `dumpPath` is the data folder.
    void InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen);

    /// Logs the caller and the calls that led to it.
    static void DumpStack();

    /// Each warning or error, followed by where it was written. The oldest come first.
    std::vector<std::string> lines() const;

private:
    void OnUpdate() override { WriteQueued(); }
    void OnDestroy() override;

    void OnEntry(Platform::LogKind kind, std::string_view text);
    void SaveLog(std::string line);
    void WriteQueued();

    bool m_Dump2File = true;
    bool m_Dump2Screen = true;
    std::string m_Outpath;
    bool m_IsWriteFailing = false;
    Ref<DebugOverlay> m_Overlay;

    mutable std::mutex m_Lock;  ///< Guards the two below.
    std::vector<std::string> m_Lines;
    std::string m_WriteTxt;

    std::optional<Platform::Console::Listener> m_Listener;
};

}  // namespace Dorvi
