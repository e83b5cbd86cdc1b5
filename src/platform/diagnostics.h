#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// One call. A build without debug information knows neither the file nor the line.
struct StackFrame {
    std::string file = "?";
    std::string function = "?";  ///< With its namespaces, without its parameters.
    int line = 0;
};

/// The calls that led here, beginning with the caller's own. The first use is slow: it reads the program's symbols.
std::vector<StackFrame> CaptureStack();

/// In bytes.
struct MemoryUsage {
    std::int64_t reserved = 0;   ///< All that the process has in physical memory.
    std::int64_t allocated = 0;  ///< The part of it that no file backs.
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
};

MemoryUsage MeasureMemory();

}  // namespace Platform
