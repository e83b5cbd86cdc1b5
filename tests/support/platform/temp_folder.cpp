/*
 * Makes a uniquely named temporary folder and deletes it again.
 */
#include "support/platform/temp_folder.h"

#include <cerrno>
#include <cstdlib>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tallowin-test-XXXXXX";
    // mkdtemp writes the real name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Testing
