#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Testing {

/// While it lives, no file can grow beyond a few bytes. Unlike permissions, this also stops the superuser.
class FullDisk {
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit tiny{4, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

}  // namespace Testing
