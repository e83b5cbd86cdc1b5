/*
 * Builds the path of a data class's save file from its type name, hashed or plain, and moves
 * unreadable files aside.
 */
#include "core/persistence/save_files.h"

#include "core/base/log.h"
#include "core/files/file_path.h"
#include "platform/files/file.h"
#include "platform/text/utf8.h"
#include "platform/type_name.h"

namespace Dorvi::SaveFiles {

const std::string& folder() {
    static const std::string m_PersistentDataPath4Recorder = FilePath::GetPersistentPath("cache/");
    return m_PersistentDataPath4Recorder;
}

std::int32_t HashName(std::string_view name) {
    constexpr std::uint32_t kStart = 5381;
    constexpr std::uint32_t kStep = 33;
    constexpr std::uint32_t kOddWeight = 1566083941;

    std::uint32_t lanes[] = {kStart, kStart};
    const std::u16string units = Platform::ToUtf16(name);
    // Units at even positions feed the first lane, the others the second: of "abc", "a" and "c" go
    // to lane 0 and "b" to lane 1.
    for (std::size_t i = 0; i < units.size(); ++i) lanes[i % 2] = (lanes[i % 2] * kStep) ^ units[i];
    // The sum wraps at 32 bits and may come out negative, so a file name can start with a minus
    // sign.
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * kOddWeight);
}

std::string PathOf(const std::type_info& dataClass, bool hashed) {
    const std::string name = Platform::DottedTypeName(dataClass);
    return folder() + (hashed ? std::to_string(HashName(name)) : name);
}

bool KeepAside(const std::string& path) {
    try {
        if (!std::filesystem::exists(path)) return true;
        Log::w("The save file that did not load is kept as {0}", Platform::KeepAside(path).string());
        return true;
    } catch (const std::system_error& error) {
        // The file may still be in place, so the caller must not write over it.
        Log::e(error);
        return false;
    }
}

}  // namespace Dorvi::SaveFiles
