#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct bignum_st;

namespace Platform {

/// An exact signed integer of any size. A value never changes once made, so copies share it and cost little.
class BigInteger {
public:
    BigInteger() : BigInteger(0) {}

    template <std::signed_integral T>
    BigInteger(T number) : BigInteger(FromMagnitude(number < 0 ? 0 - Bits(number) : Bits(number), number < 0)) {}

    template <std::unsigned_integral T>
    BigInteger(T number) : BigInteger(FromMagnitude(number, false)) {}

    /// Digits in either letter case after an optional "-"; white space around them is allowed. Throws
    /// `std::out_of_range` for anything else, and for a radix outside 2 to 36.
    explicit BigInteger(std::string_view digits, int radix = 10);

    /// Declared so that there is no move, which would leave a number without a value.
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

    static BigInteger Abs(const BigInteger& value) { return value < 0 ? -value : value; }

    /// Letters are in lower case. Throws `std::out_of_range` for a radix outside 2 to 36.
    std::string ToString(int radix = 10) const;

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide);

    /// As with `int`, the quotient is truncated toward zero and the remainder has the sign of the left side. A zero
    /// divisor throws `std::domain_error`.
    friend BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide);

    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return std::is_eq(*this <=> other); }

private:
    struct Adopt {};
    BigInteger(Adopt, bignum_st* value);

    static constexpr std::uint64_t Bits(std::int64_t number) { return static_cast<std::uint64_t>(number); }
    static BigInteger FromMagnitude(std::uint64_t magnitude, bool negative);
    static BigInteger Parse(std::string_view digits, int radix);

    /// Lets `fill` compute a new number in place.
    template <class Fill>
    static BigInteger Make(Fill fill);

    std::shared_ptr<bignum_st> m_Value;
};

}  // namespace Platform
