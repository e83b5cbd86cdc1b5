#pragma once

#include <filesystem>

#include "platform/files/file_descriptor.h"

namespace Platform {

/// The folder of saves, preferences and service records. The program makes one before anything else; while it lives
/// it is the current one, and no other instance of the program can have that folder.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws a `std::runtime_error`, worded for the user, when it can't be
    /// made or another instance has it. One that can't be written is an error in the log, and serves for reading.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    /// "$XDG_DATA_HOME/tallowin", or "~/.local/share/tallowin", the account's home standing for a HOME that is unset or
    /// not absolute. Throws a `std::runtime_error` that points to --data when there is no home either.
    static std::filesystem::path DefaultPath();

    /// The absolute path of the current folder, without a closing slash. Throws `std::logic_error` when there is none.
    static const std::filesystem::path& path();

private:
    std::filesystem::path m_Path;
    /// The folder itself, so that locking it writes nothing.
    FileDescriptor m_Lock;
    const DataFolder* m_Replaced;
};

}  // namespace Platform
