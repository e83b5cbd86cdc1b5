/*
 * Sends each log entry through `Write`, which under one mutex echoes it to standard error if its
 * kind is high enough and then calls the listeners in the order they were made. A `Listener` adds
 * itself to the shared state on construction and removes itself on destruction. The stream
 * functions work below that, on the file descriptors, and don't touch the shared state.
 */
#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/type_name.h"

namespace Platform::Console {
namespace {

struct State {
    // Recursive because a listener may log: that enters `Write` again on the same thread, which
    // would lock itself out with a plain mutex.
    std::recursive_mutex mutex;
    // These point into the living `Listener` objects, so each must leave the list before its
    // function is destroyed.
    std::vector<const Listener::Function*> listeners;
    LogKind echoLevel = LogKind::Info;
    bool notifying = false;
};

/// Never destroyed, so that the destructors of other statics may still log.
State& GetState() {
    static State& state = *new State;
    return state;
}

std::string_view Prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "[info] ";
        case LogKind::Warning: return "[warning] ";
        case LogKind::Error: return "[error] ";
        case LogKind::Exception: return "[exception] ";
    }
    return {};
}

void Echo(LogKind kind, std::string_view text) {
    std::string line(Prefix(kind));
    line.append(text).push_back('\n');
    // The whole line goes out in one call, so that other stdio output to the stream can't land in
    // the middle of it.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Notify(State& state, LogKind kind, std::string_view text) {
    state.notifying = true;
    for (const Listener::Function* listener : state.listeners) {
        try {
            (*listener)(kind, text);
        } catch (const std::exception& exception) {
            // `notifying` is still set here, so the report is echoed but reaches no listener, and
            // the remaining listeners still get the original entry.
            Exception(exception);
        }
    }
    state.notifying = false;
}

}  // namespace

void Write(LogKind kind, std::string_view text) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // Relies on the order of the `LogKind` entries: at level Warning (1), Info (0) is left out
    // while Error (2) passes.
    if (kind >= state.echoLevel) Echo(kind, text);
    if (!state.notifying) Notify(state, kind, text);
}

void Info(std::string_view text) {
    Write(LogKind::Info, text);
}

void Warning(std::string_view text) {
    Write(LogKind::Warning, text);
}

void Error(std::string_view text) {
    Write(LogKind::Error, text);
}

void Exception(const std::exception& exception) {
    // `typeid` on a reference to a polymorphic class gives the type actually thrown, not
    // `std::exception`.
    Write(LogKind::Exception, TypeName(typeid(exception)) + ": " + exception.what());
}

void SetEchoLevel(LogKind lowest) {
    const std::lock_guard lock(GetState().mutex);
    GetState().echoLevel = lowest;
}

bool OpenClosedStandardStreams() {
    bool isOutputClosed = false;
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        isOutputClosed = isOutputClosed || descriptor == STDOUT_FILENO;
        // The lowest free number is the closed one.
        const int nowhere = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (nowhere >= 0 && nowhere != descriptor) {
            dup2(nowhere, descriptor);
            close(nowhere);
        }
    }
    return isOutputClosed;
}

Hush::Hush() : m_SavedDescriptor(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Without a saved copy there would be no way back, so standard error then stays open and the
    // destructor does nothing.
    if (m_SavedDescriptor >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (m_SavedDescriptor < 0) return;
    dup2(m_SavedDescriptor, STDERR_FILENO);
    close(m_SavedDescriptor);
}

Listener::Listener(Function function) : m_Function(std::move(function)) {
    const std::lock_guard lock(GetState().mutex);
    GetState().listeners.push_back(&m_Function);
}

Listener::~Listener() {
    const std::lock_guard lock(GetState().mutex);
    std::erase(GetState().listeners, &m_Function);
}

}  // namespace Platform::Console
