/*
 * Moves objects as JSON text between files or streams and the typed templates of the header. The
 * readers choose how the bytes are fetched and parsed; Decode runs those steps, deciphers in
 * between and hands the result to accept. Write goes the other way and lets failures through to
 * its caller. DeserializeBinary stands apart and uses neither JSON nor the cipher.
 */
#include "core/persistence/serialize_helper.h"

#include <iterator>

#include "core/base/log.h"
#include "core/files/file_mgr.h"
#include "core/persistence/save_cipher.h"
#include "platform/files/file.h"
#include "platform/text/utf8.h"

namespace Dorvi::SerializeHelper {
namespace {

constexpr std::string_view kNoPath = "DeserializeJson Without Valid Path.";
constexpr std::string_view kJsonFailed = "DeserializeJson Failed!";

std::string ReadToEnd(std::istream& stream) {
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Save files are read leniently, so that a number which no record can hold costs only its own member.
void Decode(const std::function<std::optional<std::string>()>& fetch, bool encry, const Detail::Accept& accept,
            Platform::Json (*parse)(std::string_view) = Platform::Json::Parse) {
    // Outside the guard: a missing key says nothing against the file, which must not be taken for damaged.
    const SaveCipher* cipher = encry ? &SaveCipher::Current() : nullptr;
    // Whatever throws in here, be it the fetch, the deciphering, the parse or accept, ends in the
    // log, and the caller's result stays null.
    try {
        // A fetch without a value becomes an empty text, so accept is not called and nothing is
        // logged.
        const std::string bytes = fetch().value_or("");
        const std::string_view content = Platform::SkipByteOrderMark(bytes);
        // The deciphered string is a temporary that lives until this statement ends; a view of it
        // kept in a variable would dangle.
        if (!content.empty()) accept(parse(cipher ? cipher->Decrypt(content) : content));
    } catch (const std::exception& exception) {
        Log::e(exception);
        Log::w(kJsonFailed);
    }
}

}  // namespace

bool Detail::Write(std::string_view path, const std::optional<Platform::Json>& json, bool encry) {
    if (path.empty() || !json) {
        Log::w(path.empty() ? "SerializeJson Without Valid Path." : "SerializeJson obj is Null.");
        return false;
    }
    const std::string text = json->Dump();
    // The text is enciphered before the file is touched, so a missing cipher throws and leaves the
    // old file in place.
    Platform::ReplaceFile(path, encry ? SaveCipher::Current().Encrypt(text) : text);
    return true;
}

void Detail::ReadFile(std::string_view path, bool encry, const Accept& accept) {
    if (path.empty()) return Log::w(kNoPath);
    Decode([path] { return Platform::ReadFile(path); }, encry, accept);
}

void Detail::ReadSave(std::string_view path, bool encry, const Accept& accept) {
    if (path.empty()) return Log::w(kNoPath);
    Decode(
        [path] {
            std::optional<std::string> bytes = Platform::ReadFile(path);
            // Decode catches and logs this; a missing file passes on as no value instead and stays
            // silent.
            if (bytes && bytes->empty()) throw std::runtime_error(fmt::format("The save file {0} is empty", path));
            return bytes;
        },
        encry, accept, Platform::Json::ParseLenient);
}

void Detail::ReadStream(std::istream* stream, bool encry, const Accept& accept) {
    if (!stream) return Log::w(kJsonFailed);
    Decode([stream] { return ReadToEnd(*stream); }, encry, accept);
}

void Detail::ReadResource(std::string_view path, bool encry, const Accept& accept) {
    if (path.empty()) return Log::w(kNoPath);
    Decode([path] { return FileMgr::S()->ReadSync(path); }, encry, accept);
}

std::optional<Platform::Nrbf::Graph> DeserializeBinary(std::unique_ptr<std::istream> stream) {
    try {
        // A null stream throws nothing and falls through to the warning below.
        if (stream) return Platform::Nrbf::Read(ReadToEnd(*stream));
    } catch (const std::exception& exception) {
        Log::e(exception);
    }
    Log::w("DeserializeBinary Failed!");
    return std::nullopt;
}

}  // namespace Dorvi::SerializeHelper
