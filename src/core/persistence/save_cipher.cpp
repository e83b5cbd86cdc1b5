/*
 * Makes the key and the IV from two configured texts and keeps one cipher for all save files.
 * Configure must run before Current, which hands that cipher out.
 */
#include "core/persistence/save_cipher.h"

#include <optional>

#include "platform/crypto.h"
#include "platform/text/utf8.h"

namespace Dorvi {
namespace {

constexpr std::size_t kKeyBytes = 16;

std::optional<SaveCipher> s_Current;

std::string DeriveBytes(std::string_view text) {
    // Base64 makes 16 characters from 10 bytes, which is just enough, and 12 from 9 bytes, which
    // is refused.
    const std::string encoded = Platform::Base64Encode(text);
    if (encoded.size() < kKeyBytes) throw std::invalid_argument("saveKey and saveIv need at least 10 characters each");
    return Platform::ToUpper(encoded.substr(0, kKeyBytes));
}

}  // namespace

SaveCipher::SaveCipher(std::string_view keyText, std::string_view ivText)
    : m_Key(DeriveBytes(keyText)), m_Iv(DeriveBytes(ivText)) {}

void SaveCipher::Configure(std::string_view keyText, std::string_view ivText) {
    // When a text is too short, the constructor throws before the assignment, and an earlier
    // cipher stays.
    s_Current = SaveCipher(keyText, ivText);
}

const SaveCipher& SaveCipher::Current() {
    if (!s_Current) throw std::logic_error("A save file is used before the settings have given saveKey and saveIv");
    return *s_Current;
}

std::string SaveCipher::Encrypt(std::string_view text) const {
    return Platform::Base64Encode(Platform::AesCbcEncrypt(text, m_Key, m_Iv));
}

std::string SaveCipher::Decrypt(std::string_view content) const {
    return Platform::AesCbcDecrypt(Platform::Base64Decode(content), m_Key, m_Iv);
}

}  // namespace Dorvi
