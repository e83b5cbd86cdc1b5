/*
 * Reads zip archives through libzip and builds new ones in memory. Both ways of opening make a
 * source, turn it into an archive handle in `OpenSource`, and leave the constructor to list the
 * names; look-ups and reads then take turns on that handle under a mutex. `BuildZip` goes the
 * other way: it adds the entries, closes the archive to have it written into a memory source, and
 * reads that source back. Sources are counted references, so each hand-over to the library is
 * paired with a `zip_source_keep`.
 */
#include "platform/files/zip_archive.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include <fmt/core.h>
#include <zip.h>

namespace Platform {
namespace {

/// An entry's stated size comes from the archive and may be a lie, so no more than this is reserved on its word.
constexpr zip_uint64_t kMaxReservedBytes = 16 << 20;
constexpr std::size_t kMaxEntryBytes = std::size_t{1} << 30;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

[[noreturn]] void Fail(std::string_view subject, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", subject, reason));
}

/// The place where the library describes why it could not make something.
struct Error {
    Error() { zip_error_init(&value); }
    ~Error() { zip_error_fini(&value); }

    zip_error_t value;
};

/// The bytes are not copied.
Source MemorySource(std::string_view bytes) {
    // The 0 tells the library not to free the bytes, so they must outlive the source and whatever
    // archive reads from it.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive OpenSource(const Source& source, int flags, std::string_view label) {
    Error error;
    // When opening fails, the reference stays with the caller, whose `Source` releases it; that is
    // why the extra one is taken only after success.
    Archive archive(zip_open_from_source(source.get(), flags, &error.value), zip_discard);
    if (!archive) Fail(label, zip_error_strerror(&error.value));
    zip_source_keep(source.get());  // The archive has taken over the caller's reference.
    return archive;
}

/// Collects what `read(buffer, size)` yields until it returns 0. Nothing when it fails or never ends.
template <class Reader>
std::optional<std::string> ReadToEnd(zip_uint64_t expectedSize, Reader read) {
    std::string content;
    // The expected size is just a hint for the reservation. The loop takes what really comes,
    // whether that is more or less.
    content.reserve(std::min(expectedSize, kMaxReservedBytes));
    std::array<char, 65536> buffer;
    // Only 0 ends the loop; a negative count, the library's sign of an error, enters the body and
    // is caught there.
    while (const zip_int64_t count = read(buffer.data(), buffer.size())) {
        if (count < 0 || content.size() > kMaxEntryBytes) return std::nullopt;
        content.append(buffer.data(), count);
    }
    return content;
}

/// The library stores local time, so the same local time gives the same bytes in every zone.
std::time_t FixedTimestamp() {
    // Noon on 1 January 2000: the month is left at 0, years count from 1900, and -1 lets `mktime`
    // find out whether summer time applies.
    std::tm local{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&local);
}

// The library reads the content only when the archive is closed, so `entry` must stay alive and
// unchanged until then.
void AddEntry(zip_t* archive, const ZipEntry& entry) {
    Source source = MemorySource(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) Fail(entry.name, zip_strerror(archive));
    // A successful add has taken over one reference, and `source` gives up another at the end of
    // this function.
    zip_source_keep(source.get());
    zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, FixedTimestamp(), 0);
}

}  // namespace

struct ZipArchive::State {
    std::string label;
    /// What an archive in memory reads from.
    std::string bytes;
    // Declared after `bytes` so that it is destroyed before them: an archive in memory points into
    // that string.
    Archive archive{nullptr, zip_discard};
    std::vector<std::string> names;
    // Guards `archive`, whose handle must not be used by two threads at once. `names` needs no
    // lock, as it is filled during construction and not changed afterwards.
    std::mutex mutex;

    // Gives a negative index when nothing matches. The caller holds the mutex. Trying the exact
    // name first means that, with both "A.txt" and "a.txt" stored, asking for "a.txt" finds that
    // very entry even when case is ignored.
    zip_int64_t Locate(std::string_view name, LetterCase letterCase) const {
        const std::string terminated(name);
        // The exact look-up is hashed; the other walks every entry.
        const zip_int64_t index = zip_name_locate(archive.get(), terminated.c_str(), 0);
        if (index >= 0 || letterCase == LetterCase::Exact) return index;
        return zip_name_locate(archive.get(), terminated.c_str(), ZIP_FL_NOCASE);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& path) {
    auto state = std::make_unique<State>();
    state->label = path.string();
    Error error;
    const Source source(zip_source_file_create(path.c_str(), 0, -1, &error.value), zip_source_free);
    if (!source) Fail(state->label, zip_error_strerror(&error.value));
    state->archive = OpenSource(source, ZIP_RDONLY, state->label);
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(state)));
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::string bytes) {
    auto state = std::make_unique<State>();
    state->label = "Archive in memory";
    if (bytes.empty()) Fail(state->label, "Not a zip archive");
    // Moved to their final place before the source is made, since the source keeps a pointer to
    // them. `State` is on the heap, so handing it to the new `ZipArchive` does not move the
    // string.
    state->bytes = std::move(bytes);
    state->archive = OpenSource(MemorySource(state->bytes), ZIP_RDONLY, state->label);
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(state)));
}

ZipArchive::ZipArchive(std::unique_ptr<State> state) : m_State(std::move(state)) {
    zip_t* archive = m_State->archive.get();
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, 0);
        if (!name) Fail(m_State->label, zip_strerror(archive));
        // Folder entries end with a slash. Skipping them means that a place in `names` is not an
        // index into the archive: for "a/" and "a/b", the first name belongs to index 1.
        if (!std::string_view(name).ends_with('/')) m_State->names.emplace_back(name);
    }
}

// Defined here, where `State` is complete and can be deleted.
ZipArchive::~ZipArchive() = default;

const std::vector<std::string>& ZipArchive::names() const {
    return m_State->names;
}

bool ZipArchive::Contains(std::string_view name, LetterCase letterCase) const {
    const std::lock_guard lock(m_State->mutex);
    // This asks the archive and not `names`, so a folder entry such as "a/" is found too.
    return m_State->Locate(name, letterCase) >= 0;
}

std::optional<std::string> ZipArchive::Read(std::string_view name) const {
    const std::lock_guard lock(m_State->mutex);
    const zip_int64_t index = m_State->Locate(name, LetterCase::Ignore);
    if (index < 0) return std::nullopt;

    zip_t* archive = m_State->archive.get();
    // Declared after the lock, so the entry is closed while the mutex is still held.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    zip_stat_t stat;
    std::optional<std::string> content;
    if (file && zip_stat_index(archive, index, 0, &stat) == 0) {
        content = ReadToEnd(stat.size, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); });
    }
    // Reached with no content when the entry can't be opened, has no readable record, fails midway
    // or exceeds `kMaxEntryBytes`. An empty entry is different: it gives an empty string.
    if (!content) Fail(m_State->label, fmt::format("the entry {} is damaged", name));
    return content;
}

std::string BuildZip(const std::vector<ZipEntry>& entries) {
    // The library writes nothing at all for no entries; the format wants its closing record.
    if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

    constexpr std::string_view kLabel = "New archive";
    // Starts empty and receives the finished archive. The reference held here keeps it alive after
    // closing has freed the archive.
    const Source output = MemorySource({});
    Archive archive = OpenSource(output, ZIP_TRUNCATE, kLabel);
    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
    // The entries are compressed and written at this point. On failure the handle remains valid,
    // so its error can be read and `archive` discards it.
    if (zip_close(archive.get()) != 0) Fail(kLabel, zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing has freed it.

    std::optional<std::string> bytes;
    if (zip_source_open(output.get()) == 0) {
        bytes = ReadToEnd(0, [&](char* to, std::size_t size) { return zip_source_read(output.get(), to, size); });
    }
    if (!bytes) Fail(kLabel, "it can't be read back");
    return std::move(*bytes);
}

}  // namespace Platform
