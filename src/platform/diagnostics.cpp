/*
 * Captures the call stack with libbacktrace and measures the memory of the process. For each
 * address on the stack the library calls `OnAddress`, which looks it up in the debug information
 * through `OnFrame` and, failing that, in the symbol table through `OnSymbol`. The `void*`
 * argument carries the growing list, or the one frame being named. Without the library the stack
 * is empty, while the memory figures still work.
 */
#include "platform/diagnostics.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "platform/type_name.h"

// The library comes with g++. Another compiler builds without call stacks.
#if __has_include(<backtrace.h>)
#include <backtrace.h>
#endif

namespace Platform {

#if __has_include(<backtrace.h>)
namespace {

// A failed lookup isn't reported; the frame simply keeps its "?" defaults.
void IgnoreError(void*, const char*, int) {}

backtrace_state* Symbols() {
    // Made once and kept, as libbacktrace has no call to free it. `true` allows use from several
    // threads.
    static backtrace_state* const state = backtrace_create_state(nullptr, true, IgnoreError, nullptr);
    return state;
}

void SetFunction(StackFrame& frame, const char* symbol) {
    if (!symbol) return;
    const std::string signature = Demangle(symbol);
    // Cuts at the last "(", so "(anonymous namespace)::Run(int)" keeps its namespace and loses
    // only "(int)". A name without "(" stays whole.
    frame.function = signature.substr(0, signature.rfind('('));
}

void OnSymbol(void* frame, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
    SetFunction(*static_cast<StackFrame*>(frame), symbol);
}

int OnFrame(void* frames, uintptr_t address, const char* file, int line, const char* symbol) {
    // Called several times for one address when functions were inlined there, so each call adds
    // its own frame.
    StackFrame& frame = static_cast<std::vector<StackFrame>*>(frames)->emplace_back();
    if (file) frame.file = file;
    frame.line = line;
    SetFunction(frame, symbol);
    // `OnSymbol` runs before this returns, so the pointer to the frame is used before the list can
    // grow and move it.
    if (!symbol) backtrace_syminfo(Symbols(), address, OnSymbol, IgnoreError, &frame);
    return 0;
}

int OnAddress(void* frames, uintptr_t address) {
    // Without any debug information the lookup reports nothing, and the symbol table must do.
    const size_t known = static_cast<std::vector<StackFrame>*>(frames)->size();
    backtrace_pcinfo(Symbols(), address, OnFrame, IgnoreError, frames);
    if (static_cast<std::vector<StackFrame>*>(frames)->size() == known) OnFrame(frames, address, nullptr, 0, nullptr);
    return 0;
}

}  // namespace

std::vector<StackFrame> CaptureStack() {
    std::vector<StackFrame> frames;
    // Skips one frame, that of this function, so that the list begins with the caller.
    backtrace_simple(Symbols(), 1, OnAddress, IgnoreError, &frames);
    return frames;
}
#else
std::vector<StackFrame> CaptureStack() {
    return {};
}
#endif

MemoryUsage MeasureMemory() {
    std::int64_t total = 0, resident = 0, shared = 0;
    // The file counts in pages. With 4096-byte pages, 1000 resident and 300 shared give 4096000
    // bytes reserved and 700 * 4096 = 2867200 allocated. If it can't be opened, both are 0.
    std::ifstream("/proc/self/statm") >> total >> resident >> shared;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    // Large blocks that malloc maps separately appear only in `hblkhd`, so that is added to both
    // the size and the use.
    const struct mallinfo2 heap = mallinfo2();
    return {.reserved = resident * pageSize,
            .allocated = (resident - shared) * pageSize,
            .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

}  // namespace Platform
