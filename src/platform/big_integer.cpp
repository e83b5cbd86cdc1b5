/*
 * Wraps OpenSSL's BIGNUM as a value that is never altered once handed out. Results are computed
 * through `Make`, which allocates a number, lets a lambda fill it in and turns OpenSSL's failure
 * result of 0 into `std::bad_alloc`. Copies share one BIGNUM, so code here may write only to a
 * number that it has just made itself.
 */
#include "platform/big_integer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/bn.h>

#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

// `BN_set_word` takes a `BN_ULONG`. Where that has 32 bits, `FromMagnitude` would lose the upper
// half of its argument, so the build stops instead.
static_assert(sizeof(BN_ULONG) == sizeof(std::uint64_t));

std::string_view DigitsOf(int radix) {
    if (radix < 2 || radix > std::ssize(kDigits))
        throw std::out_of_range(fmt::format("radix: {} is not 2 to 36", radix));
    return kDigits.substr(0, radix);
}

/// Working memory for multiplication and division.
BN_CTX* Scratch() {
    // Each thread has its own context, made at first use and freed when the thread ends, because a
    // BN_CTX can't serve two threads at once.
    thread_local const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    return context.get();
}

int Divide(BIGNUM* quotient, BIGNUM* remainder, const BIGNUM* dividend, const BIGNUM* divisor) {
    // Tested before `BN_div`, which would merely return 0 here, and `Make` would report that as a
    // lack of memory.
    if (BN_is_zero(divisor)) throw std::domain_error("Division by zero");
    return BN_div(quotient, remainder, dividend, divisor, Scratch());
}

}  // namespace

BigInteger::BigInteger(Adopt, bignum_st* value) : m_Value(value, BN_free) {
    if (!value) throw std::bad_alloc();
}

BigInteger::BigInteger(std::string_view digits, int radix) : BigInteger(Parse(digits, radix)) {}

template <class Fill>
BigInteger BigInteger::Make(Fill fill) {
    // `BN_new` starts at zero, which `Parse` builds on. The handle is const, but `get()` still
    // gives a writable number.
    const BigInteger result(Adopt(), BN_new());
    if (!fill(result.m_Value.get())) throw std::bad_alloc();
    return result;
}

BigInteger BigInteger::FromMagnitude(std::uint64_t magnitude, bool negative) {
    const BigInteger result = Make([magnitude](BIGNUM* value) { return BN_set_word(value, magnitude); });
    BN_set_negative(result.m_Value.get(), negative);
    return result;
}

BigInteger BigInteger::Parse(std::string_view digits, int radix) {
    const std::string_view alphabet = DigitsOf(radix);
    const bool negative = Trim(digits).starts_with('-');
    const std::string magnitude = ToLower(Trim(digits).substr(negative ? 1 : 0));
    // Just one "-" is taken off, so "-" leaves nothing and "--5" leaves "-5"; both are refused, as
    // are "+5" and "- 5".
    if (magnitude.empty() || magnitude.find_first_not_of(alphabet) != std::string::npos) {
        throw std::out_of_range(fmt::format("digits: \"{}\" is no integer in radix {}", digits, radix));
    }
    const BigInteger result = Make([&](BIGNUM* value) {
        return std::ranges::all_of(magnitude, [&](char digit) {
            // Shifts the number one place and adds the digit. "ff" in radix 16 gives 0 * 16 + 15 =
            // 15, then 15 * 16 + 15 = 255.
            return BN_mul_word(value, radix) && BN_add_word(value, alphabet.find(digit));
        });
    });
    return negative ? -result : result;
}

std::string BigInteger::ToString(int radix) const {
    const std::string_view alphabet = DigitsOf(radix);
    // The division below overwrites its number, so it works on a private copy and not on the
    // shared value.
    const BigInteger rest(Adopt(), BN_dup(m_Value.get()));
    std::string text;
    do {
        // Divides in place and returns the remainder, so digits come out lowest first and are
        // reversed at the end. The loop tests afterwards so that zero still yields "0".
        text += alphabet[BN_div_word(rest.m_Value.get(), radix)];
    } while (!BN_is_zero(rest.m_Value.get()));
    if (BN_is_negative(m_Value.get())) text += '-';
    std::ranges::reverse(text);
    return text;
}

BigInteger BigInteger::operator-() const {
    // Subtracting from zero makes a new number; flipping the sign in place would change all copies
    // that share this one.
    return BigInteger() - *this;
}

BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger::Make([&](BIGNUM* sum) { return BN_add(sum, leftSide.m_Value.get(), rightSide.m_Value.get()); });
}

BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger::Make(
        [&](BIGNUM* difference) { return BN_sub(difference, leftSide.m_Value.get(), rightSide.m_Value.get()); });
}

BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger::Make(
        [&](BIGNUM* product) { return BN_mul(product, leftSide.m_Value.get(), rightSide.m_Value.get(), Scratch()); });
}

BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger::Make(
        [&](BIGNUM* quotient) { return Divide(quotient, nullptr, leftSide.m_Value.get(), rightSide.m_Value.get()); });
}

BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger::Make(
        [&](BIGNUM* remainder) { return Divide(nullptr, remainder, leftSide.m_Value.get(), rightSide.m_Value.get()); });
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    return BN_cmp(m_Value.get(), other.m_Value.get()) <=> 0;
}

}  // namespace Platform
