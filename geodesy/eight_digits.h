// Eight decimal digits at once, as the eight bytes of one 64-bit word (the
// first character in the lowest byte).  FormatFixed writes the usual texts
// with these: digit by digit, with a division by 10 for each, the texts
// took a third of gkconv's time per point.  Each step works on all lanes
// of the word at once and is exact for the values a lane can hold; the
// tests of FormatFixed against a literal reading of its steps cover every
// length.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace Geoid {

// The value b in every byte of a word.
constexpr std::uint64_t EachByte(std::uint8_t b) { return 0x0101010101010101u * b; }

// Writes the bytes of w to p[0] to p[7], the lowest byte first.
inline void StoreEight(char* p, std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &w, sizeof w);
  } else {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<char>(w >> (8 * i));
  }
}

// The eight digits of x < 10^8, zeros in front.
inline std::uint64_t EightDigitsText(std::uint32_t x) {
  // Two lanes of 32 bits with four digits each, then four lanes of 16 bits
  // with two, then eight bytes with one.  Each split divides every lane by
  // 100 or 10 with a multiplication and a shift, which equal the division
  // for the lane's values (below 10^4 and 10^2) and stay inside the lane.
  std::uint64_t v = (x / 10000) | (static_cast<std::uint64_t>(x % 10000) << 32);
  std::uint64_t high = ((v * 10486) >> 20) & 0x0000007F0000007Fu;  // lane / 100
  v = high | ((v - high * 100) << 16);
  high = ((v * 103) >> 10) & 0x000F000F000F000Fu;  // lane / 10
  v = high | ((v - high * 10) << 8);
  return v | EachByte('0');
}

// The four digits of x < 10^4, zeros in front, in the low four bytes (as
// EightDigitsText, from two lanes of two digits).
inline std::uint64_t FourDigitsText(std::uint32_t x) {
  std::uint32_t v = (x / 100) | ((x % 100) << 16);
  const std::uint32_t high = ((v * 103) >> 10) & 0x000F000Fu;  // lane / 10
  v = high | ((v - high * 10) << 8);
  return v | 0x30303030u;
}

}  // namespace Geoid
