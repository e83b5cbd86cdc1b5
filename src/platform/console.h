#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Platform {

enum class LogKind { Info, Warning, Error, Exception };

/// The log of the process. Any thread may write; each entry goes to standard error and then to every listener.
namespace Console {

void Write(LogKind kind, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Writes the exception's type and message.
void Exception(const std::exception& exception);

/// Entries of a lower kind stay off standard error. Listeners still get them.
void SetEchoLevel(LogKind lowest);

/// Opens "/dev/null" in place of each standard stream that whoever started the process closed, which would otherwise
/// be the next file to be opened, and so have the log written into it. For the start of `main`. Tells whether
/// standard output was closed, for a program whose output then can't go where it was meant to.
bool OpenClosedStandardStreams();

/// Shuts standard error for as long as it lives, around a library that would chatter there. Listeners hear on.
class Hush {
public:
    Hush();
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int m_SavedDescriptor;
};

/// Watches the log for as long as it lives. The function runs on the writing thread, one call at a time; what it
/// logs itself reaches standard error but no listener. It must not make or destroy a listener.
class Listener {
public:
    using Function = std::function<void(LogKind kind, std::string_view text)>;

    explicit Listener(Function function);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Function m_Function;
};

}  // namespace Console
}  // namespace Platform
