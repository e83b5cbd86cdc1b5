/*
 * Creates the program's data folder, locks it against a second running copy and makes it the one
 * that `path()` returns. Each `DataFolder` remembers the one that was current before it and
 * restores it on destruction, so nested ones must end in reverse order.
 */
#include "platform/files/data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/console.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "tallowin";

const DataFolder* s_Current = nullptr;

fs::path Create(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw std::system_error(error, "Can't create the data folder " + path.string());
    // Needs the folder to exist, hence after its creation. The result is absolute and free of
    // links, so a later change of the working directory doesn't affect it.
    return fs::canonical(path);
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty path, which isn't absolute, so callers treat unset, empty
    // and relative values alike.
    return value ? value : "";
}

/// HOME, or where it is unset or no absolute path, the account's own home; a relative one would be the current
/// folder's, and so change with it.
fs::path HomeFolder() {
    fs::path home = FromEnvironment("HOME");
    if (home.is_absolute()) return home;
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    // A missing account also returns 0 but leaves `found` null, so both are checked. `pw_dir`
    // points into `buffer` and is copied into `home` here.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) home = found->pw_dir;
    if (home.is_absolute()) return home;
    throw std::runtime_error(
        "There is no home folder for the data: HOME is unset or not absolute, and the account "
        "has none. Choose a folder with --data.");
}

}  // namespace

DataFolder::DataFolder(const fs::path& path)
    : m_Path(Create(path)), m_Lock(m_Path, O_RDONLY | O_DIRECTORY), m_Replaced(s_Current) {
    if (!m_Lock.TryLock()) {
        throw std::runtime_error(fmt::format(
            "Tallowin is already running with the data folder {}. Close it, or choose another folder with --data.",
            m_Path.string()));
    }
    // Asks for the effective user's rights. A read-only folder is only logged, and the program
    // goes on.
    if (faccessat(AT_FDCWD, m_Path.c_str(), W_OK, AT_EACCESS) != 0) {
        Console::Error(fmt::format("The data folder {} can't be written, so progress won't be saved", m_Path.string()));
    }
    // Set last, once nothing more can throw: a failed constructor runs no destructor, and the
    // pointer would be left on a dead object.
    s_Current = this;
}

DataFolder::~DataFolder() {
    s_Current = m_Replaced;
}

fs::path DataFolder::DefaultPath() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is ignored. With HOME at "/home/player" the result is then
    // "/home/player/.local/share/tallowin".
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local/share") / kFolderName;
}

const fs::path& DataFolder::path() {
    if (!s_Current) throw std::logic_error("No data folder is open");
    return s_Current->m_Path;
}

}  // namespace Platform
