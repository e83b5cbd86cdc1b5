#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>

#include "platform/json_record.h"
#include "platform/nrbf/nrbf.h"

/// Writes objects to files and reads them back. `T` is anything that "platform/json_record.h" can map; with `encry`
/// the text goes through the `SaveCipher`. A reader gives null for a missing or empty file, and logs why for one that
/// it can't make sense of.
namespace Dorvi::SerializeHelper {

namespace Detail {

using Accept = std::function<void(const Platform::Json& json)>;

bool Write(std::string_view path, const std::optional<Platform::Json>& json, bool encry);
void ReadFile(std::string_view path, bool encry, const Accept& accept);
void ReadSave(std::string_view path, bool encry, const Accept& accept);
void ReadStream(std::istream* stream, bool encry, const Accept& accept);
void ReadResource(std::string_view path, bool encry, const Accept& accept);

template <class T, class Source>
std::unique_ptr<T> Read(void (*read)(Source, bool, const Accept&), Source source, bool encry) {
    std::unique_ptr<T> result;
    read(source, encry,
         [&result](const Platform::Json& json) { result = Platform::FromJson<std::unique_ptr<T>>(json); });
    return result;
}

}  // namespace Detail

/// Replaces the file durably. False, with a warning, without a path or an object; a failure of the file system is
/// thrown, and leaves the old file as it was.
template <class T>
bool SerializeJson(std::string_view path, const T* obj, bool encry) {
    return Detail::Write(path, obj ? std::optional(Platform::ToJson(*obj)) : std::nullopt, encry);
}

template <class T>
std::unique_ptr<T> DeserializeJson(std::string_view path, bool encry) {
    return Detail::Read<T>(Detail::ReadFile, path, encry);
}

/// As `DeserializeJson`, for a save file, which is never written empty: one that is there and empty is damaged, and
/// is reported in the same words as any other.
template <class T>
std::unique_ptr<T> DeserializeSave(std::string_view path, bool encry) {
    return Detail::Read<T>(Detail::ReadSave, path, encry);
}

template <class T>
std::unique_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
    return Detail::Read<T>(Detail::ReadStream, stream.get(), encry);
}

/// Reads through `FileMgr`: a downloaded copy, else the package's.
template <class T>
std::unique_ptr<T> DeserializeJsonRelativePath(std::string_view path, bool encry) {
    return Detail::Read<T>(Detail::ReadResource, path, encry);
}

/// Reads one object graph in the MS-NRBF format.
std::optional<Platform::Nrbf::Graph> DeserializeBinary(std::unique_ptr<std::istream> stream);

}  // namespace Dorvi::SerializeHelper
