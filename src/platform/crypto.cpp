/*
 * Offers AES-128-CBC, Base64 and MD5 through OpenSSL, and random bytes from the kernel, with
 * binary data held in strings. Both AES directions run through `AesCbc`. Output strings are sized
 * before the library writes into them and then cut to the real length, since OpenSSL gets only a
 * bare pointer. Failures are thrown as `CryptoError`, and no state is kept between calls.
 */
#include "platform/crypto.h"

#include <memory>

#include <openssl/evp.h>
#include <sys/random.h>

#include "platform/text/strings.h"

namespace Platform {
namespace {

constexpr std::size_t kAesBlockBytes = 16;

// The numbers are handed to `EVP_CipherInit_ex`, where 1 means encrypt and 0 decrypt, so they must
// stay as they are.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    // OpenSSL counts in `int`. Stopping at half its range leaves room for output that is longer
    // than the input, such as Base64 with 4 characters for 3 bytes.
    if (bytes.size() > INT_MAX / 2) throw CryptoError("The input is too long");
    return static_cast<int>(bytes.size());
}

std::string AesCbc(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL takes both as pointers without a length and would read past the end of a shorter
    // string.
    if (key.size() != kAesBlockBytes || iv.size() != kAesBlockBytes) {
        throw CryptoError("The key and the initialisation vector must be 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction))) {
        throw CryptoError("AES is not available");
    }
    // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32; one extra block is enough
    // room.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes the last block behind the body. When decrypting, it also checks and
    // removes the padding, which is where a wrong key or a cut-off text usually shows.
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw CryptoError("The data is damaged, or was enciphered with another key");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return AesCbc(Direction::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return AesCbc(Direction::Decrypt, cipher, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and the library adds a terminating zero
    // that its result doesn't count: 4 bytes need 8 + 1, cut back to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](const char& c) { return Trim({&c, 1}).empty(); });

    // The library reads "=" as a zero wherever it stands, and drops some characters at the end without a word.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet. "TQ==" gives "==", which is
    // accepted; "TQ=A" gives "=A", which is not.
    const std::string padding = compact.substr(std::min(compact.find_first_not_of(kAlphabet), compact.size()));
    if (compact.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw CryptoError("The text is not Base64");
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(compact), Length(compact));
    // Each "=" was decoded into one surplus zero byte: "TQ==" yields 3 bytes, of which 2 are
    // dropped, leaving "M".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, EVP_md5(), nullptr)) {
        throw CryptoError("MD5 is not available");
    }
    return ToHex(digest.substr(0, size));
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        // The kernel may give fewer bytes than asked, or none when a signal interrupts it, so the
        // loop goes on from what is filled.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) throw CryptoError("The system gives no random bytes");
        if (got > 0) filled += got;
    }
    return bytes;
}

}  // namespace Platform
