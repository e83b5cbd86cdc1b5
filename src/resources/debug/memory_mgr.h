#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/mono_singleton.h"

namespace Dorvi {

/// Shows memory figures and resource counts over the screen, and raises an alarm when memory passes its limits.
class MemoryMgr final : public TMonoSingleton<MemoryMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[App]/MemoryMgr"};

    /// Set while the memory, or the heap, is above 70 % of its limit.
    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeHeapMemory = false;

    void Init();

    static float ByteToM(std::int64_t byteCount);

    /// Writes an error, whatever the log level, each time a figure has newly passed its limit.
    void MonitorMemorySize();

    /// What the overlay shows.
    std::vector<std::string> lines() const;

    void Bind(Fields& fields) override;
    void OnSingletonInit() override;

private:
    /// Set once the alarm has been written.
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory2 = false;

    int m_MaxMemoryUse = 170;     ///< Megabytes.
    int m_MaxHeapMemoryUse = 50;  ///< Megabytes.
    bool m_DisplayOnGUI = true;
};

}  // namespace Dorvi
