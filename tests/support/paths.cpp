/*
 * Hands out two folders that the build fixes as macros at compile time.
 */
#include "support/paths.h"

namespace Testing {

std::filesystem::path SourceFolder() {
    return TALLOWIN_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return TALLOWIN_BUILD_DIR;
}

}  // namespace Testing
