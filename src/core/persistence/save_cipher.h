#pragma once

#include <string>
#include <string_view>

namespace Dorvi {

/// Turns the text of a save file into Base64 of AES-CBC and back. It keeps a player from editing a save by hand; it is
/// no secret from anyone who has the settings.
class SaveCipher {
public:
    /// Throws `std::invalid_argument` for a text of fewer than 10 bytes, which is too short to make 16 from.
    SaveCipher(std::string_view keyText, std::string_view ivText);

    /// Sets the cipher of all save files. The settings do this as they load.
    static void Configure(std::string_view keyText, std::string_view ivText);

    /// Throws `std::logic_error` before `Configure`.
    static const SaveCipher& Current();

    std::string Encrypt(std::string_view text) const;

    /// Throws `Platform::CryptoError` for content that is damaged or was made with other texts.
    std::string Decrypt(std::string_view content) const;

private:
    std::string m_Key;
    std::string m_Iv;
};

}  // namespace Dorvi
