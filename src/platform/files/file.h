#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Bytes travel as `std::string`. A failure of the file system is a `std::system_error` that names the file.

/// Whether a regular file lies at the path. Never throws.
bool IsFile(const std::filesystem::path& path);

/// Whether the path itself, and not a link there, is a regular file, or nothing is there, so that `ReplaceFile` puts a
/// file where a file or nothing was. Never throws.
bool IsRegularFileOrNothing(const std::filesystem::path& path);

/// The whole content, or nothing when there is no such file. A file that is there but can't be read throws. With a
/// `limit`, no more than that many bytes and one: a longer file, or a device that never ends, shows as longer.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t limit = std::string::npos);

/// Creates or replaces the file, and its folder when that is missing. Whatever happens meanwhile, a power cut
/// included, the file afterwards holds either all of its old content or all of the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Appends to the file, creating it and its folder when they are missing. For logs: it does not wait for the disk. When
/// it fails, the file is as it was, so a full disk leaves no torn line; that needs one writer of the file at a time.
void AppendFile(const std::filesystem::path& path, std::string_view content);

/// As `AppendFile`, for a file of lines: when its last line was torn, by a crash or by a writer that did not end it,
/// the line goes on a new line rather than onto the torn one. `line` ends with its own line break.
void AppendLine(const std::filesystem::path& path, std::string_view line);

/// Renames a damaged file to "NAME.damaged" (or "NAME.damaged.2" and so on, overwriting none) and returns that path.
std::filesystem::path KeepAside(const std::filesystem::path& path);

/// Whether a name from outside stays inside any folder it is appended to: not empty, not absolute, no ".." part.
bool IsContainedPath(std::string_view relativePath);

}  // namespace Platform
