#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LetterCase { Exact, Ignore };

/// A zip archive open for reading, on disk or in memory. Any thread may read. An archive or entry that is damaged
/// throws `std::runtime_error`.
class ZipArchive {
public:
    static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<ZipArchive> OpenMemory(std::string bytes);
    ~ZipArchive();

    /// The names of the file entries in stored order. Folders are left out.
    const std::vector<std::string>& names() const;

    bool Contains(std::string_view name, LetterCase letterCase = LetterCase::Ignore) const;

    /// The entry's content, or nothing when there is none of that name in any letter case.
    std::optional<std::string> Read(std::string_view name) const;

private:
    struct State;
    explicit ZipArchive(std::unique_ptr<State> state);

    std::unique_ptr<State> m_State;
};

struct ZipEntry {
    std::string name;
    std::string content;
    /// Off for what is compressed already, such as a PNG or another archive.
    bool compress = true;
};

/// The bytes of an archive of these entries. The same entries always give the same bytes.
std::string BuildZip(const std::vector<ZipEntry>& entries);

}  // namespace Platform
