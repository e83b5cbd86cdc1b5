/*
 * Checks AES-CBC, Base64 and MD5 against known results, and checks that malformed input ends in a
 * CryptoError.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include "platform/text/strings.h"

namespace Platform {
namespace {

TEST(Crypto, AesMatchesThePublishedVectorAndRefusesDamage) {
    // RFC 3602, case 1. The padding adds a second block.
    const std::string key = Base64Decode("BqkhQDa4oVtRLgPVNBIABg==");
    const std::string iv = Base64Decode("Pa+6Qp2etDC0ItqALJ+sQQ==");
    const std::string cipher = AesCbcEncrypt("Single block msg", key, iv);
    // Just the first block is compared; the padding block follows it.
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "e353779c1079aeb82708942dbe77181a");
    EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), "Single block msg");

    // 31 bytes are no whole number of 16-byte blocks.
    EXPECT_THROW(AesCbcDecrypt(cipher.substr(0, 31), key, iv), CryptoError);
    // The IV stands in as a wrong key of valid length.
    EXPECT_THROW(AesCbcDecrypt(cipher, iv, iv), CryptoError);
    EXPECT_THROW(AesCbcEncrypt("", "short", iv), CryptoError);
}

TEST(Crypto, Base64PadsAndIsStrict) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
    // In turn: missing padding, too much padding, data after the padding, a character of the URL
    // alphabet, and a foreign character.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-", "Zm*v"}) {
        EXPECT_THROW(Base64Decode(text), CryptoError) << text;
    }
}

TEST(Crypto, Md5MatchesThePublishedVector) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace Platform
