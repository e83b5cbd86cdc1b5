/*
 * Collects log entries as they are written and passes them on later. The listener calls `OnEntry`,
 * which under the lock queues text for the file and keeps warnings and errors as screen lines.
 * `WriteQueued` empties the queue into the file on each update and once more on destruction, while
 * the overlay fetches its copy through `lines`.
 */
#include "core/debug/debug_logger.h"

#include <algorithm>
#include <filesystem>

#include "core/base/log.h"
#include "core/debug/debug_overlay.h"
#include "platform/diagnostics.h"
#include "platform/files/data_folder.h"
#include "platform/files/file.h"

namespace Dorvi {
namespace {

// An entry takes two lines, so a full list holds ten whole entries and the writer of an eleventh.
constexpr size_t kMostScreenLines = 21;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Describe(const Platform::StackFrame& frame) {
    return fmt::format("{0}: {1}() :[{2}]", std::filesystem::path(frame.file).filename().string(), frame.function,
                       frame.line);
}

/// The call that is writing the current entry. There is no room on the screen for those above it.
std::string DescribeWriter() {
    const std::vector<Platform::StackFrame> stack = Platform::CaptureStack();
    // Searches from the outermost call inwards for the logging function. For the frames
    // DescribeWriter, Dorvi::Log::w, Load, main it stops at the second, and `base()` then refers
    // to Load, its caller. A match on the outermost frame has no caller to show.
    const auto outermost = std::find_if(stack.rbegin(), stack.rend(), [](const Platform::StackFrame& frame) {
        return frame.function.find("Dorvi::Log::") != std::string::npos ||
               frame.function.starts_with("Platform::Console::");
    });
    return outermost != stack.rbegin() && outermost != stack.rend() ? Describe(*outermost.base()) : "";
}

}  // namespace

void DebugLogger::InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen) {
    // Capture stops before the settings that `OnEntry` reads are changed. The entries logged here
    // therefore reach neither file nor screen.
    m_Listener.reset();
    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_Outpath = (dumpPath.empty() ? Platform::DataFolder::path().string() : std::string(dumpPath)) + "/outLog.txt";
    Log::i("日志记录文件：{0}", m_Outpath);

    std::error_code ignored;
    if (m_Dump2File) std::filesystem::remove(m_Outpath, ignored);
    if (m_Dump2Screen && !m_Overlay) {
        m_Overlay = DebugOverlay::Create(node(), DebugOverlay::Corner::TopLeft, {this, &DebugLogger::lines});
    }
    if (m_Overlay) m_Overlay->SetEnabled(m_Dump2Screen);
    if (m_Dump2File || m_Dump2Screen) {
        m_Listener.emplace([this](Platform::LogKind kind, std::string_view text) { OnEntry(kind, text); });
    }
}

void DebugLogger::DumpStack() {
    const std::vector<Platform::StackFrame> stack = Platform::CaptureStack();
    std::string text;
    // Frame 0 is left out, so a limit of 6 gives at most the five frames 1 to 5.
    for (size_t i = 1; i < std::min(stack.size(), MAX_DUMP_STACK_LINE); ++i) text += Describe(stack[i]) + "\n";
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

std::vector<std::string> DebugLogger::lines() const {
    const std::lock_guard lock(m_Lock);
    return m_Lines;
}

void DebugLogger::OnDestroy() {
    // The listener goes first, so that nothing joins the queue after the last write.
    m_Listener.reset();
    WriteQueued();
}

void DebugLogger::OnEntry(Platform::LogKind kind, std::string_view text) {
    const std::lock_guard lock(m_Lock);
    if (m_Dump2File) m_WriteTxt.append(text).append("\n");
    if (kind == Platform::LogKind::Info) return;
    SaveLog(std::string(text));
    // Has to run within the logging call itself, because it inspects the current stack.
    SaveLog(DescribeWriter());
}

void DebugLogger::SaveLog(std::string line) {
    if (m_Lines.size() == kMostScreenLines) m_Lines.erase(m_Lines.begin());
    m_Lines.push_back(std::move(line));
}

void DebugLogger::WriteQueued() {
    std::unique_lock lock(m_Lock);
    if (m_WriteTxt.empty()) return;
    try {
        Platform::AppendFile(m_Outpath, std::string(Platform::IsFile(m_Outpath) ? "" : kByteOrderMark) + m_WriteTxt);
        m_WriteTxt.clear();
        m_IsWriteFailing = false;
    } catch (const std::exception& failure) {
        // The entries stay queued for the next frame. The report is an entry too, so it is made only once.
        lock.unlock();
        // `Log::e` leads back into `OnEntry`, which takes the same non-recursive lock, hence the
        // unlock before it. A successful write resets the flag, so a later failure is reported
        // again.
        if (!std::exchange(m_IsWriteFailing, true)) Log::e(failure);
    }
}

}  // namespace Dorvi
