#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// The input is not what the cipher or encoding produces, or a key has the wrong length.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding. Key and initialisation vector are 16 bytes each.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// One padded line in the standard alphabet. Decoding skips white space.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

/// 32 lower-case hexadecimal digits. It tells files apart; it is no protection against forgery.
std::string Md5Hex(std::string_view bytes);

/// Bytes that nobody can predict.
std::string RandomBytes(std::size_t count);

}  // namespace Platform
