/*
 * Compares arbitrary-precision arithmetic with built-in int results, with powers of two beyond 64
 * bits and with literal text. Most results pass through ToString, so a wrong conversion fails here
 * as well as a wrong operation.
 */
#include "platform/big_integer.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(BigInteger, AgreesWithTheBuiltInIntegersOnEverySign) {
    for (const int a : {-7, -3, -1, 0, 1, 3, 7}) {
        // Zero is left out because int division by it is undefined; the throw after the loops
        // covers it.
        for (const int b : {-5, -2, -1, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << a << " and " << b);
            const BigInteger big = a;
            EXPECT_EQ((big + b).ToString(), std::to_string(a + b));
            EXPECT_EQ((big - b).ToString(), std::to_string(a - b));
            EXPECT_EQ((big * b).ToString(), std::to_string(a * b));
            EXPECT_EQ((big / b).ToString(), std::to_string(a / b));
            EXPECT_EQ((big % b).ToString(), std::to_string(a % b));
            EXPECT_TRUE((big <=> b) == (a <=> b));
        }
    }
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
}

TEST(BigInteger, IsExactBeyond64Bits) {
    // This is 2^64, so the square below is 2^128.
    const BigInteger word = BigInteger(UINT64_MAX) + 1;
    EXPECT_EQ((word * word).ToString(), "340282366920938463463374607431768211456");
    EXPECT_EQ(BigInteger::Abs(INT64_MIN) * 2, word);
}

TEST(BigInteger, ReadsAndWritesAnyRadixAndRefusesTheRest) {
    EXPECT_EQ(BigInteger(" -123 "), -123);
    EXPECT_EQ(BigInteger("-0").ToString(), "0");
    // Both cases of the letter count 35: 35 * 36 + 35 = 1295, hexadecimal 50f.
    EXPECT_EQ(BigInteger("Zz", 36).ToString(16), "50f");
    for (const char* text : {"", " ", "-", "12a", "+1", "1 2"})
        EXPECT_THROW(BigInteger{text}, std::out_of_range) << text;
    EXPECT_THROW(BigInteger(1).ToString(37), std::out_of_range);
}

}  // namespace
}  // namespace Platform
