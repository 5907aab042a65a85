#include "minutes_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Official {

namespace {

constexpr double kMinutesPerDegree = 60.0;
constexpr std::int64_t kUnitsPerMinute = 1000000;  // 10^MinuteDecimals
constexpr std::int64_t kUnitsPerDegree = 60 * kUnitsPerMinute;
static_assert(MinuteDecimals == 6, "kUnitsPerMinute holds 10^MinuteDecimals");

}  // namespace

std::string DegreesMinutesText(double degrees, AngleAxis axis) {
  // Beyond a full turn nothing is an angle of a place; the bound keeps the
  // count of units far inside 64 bits.
  if (!std::isfinite(degrees) || std::fabs(degrees) > 360.0) return "NaN";
  // The angle in millionths of a minute, rounded once.
  const std::int64_t units = std::llround(std::fabs(degrees) * kMinutesPerDegree * kUnitsPerMinute);
  const bool negative = degrees < 0.0 && units != 0;
  const char letter = axis == AngleAxis::Latitude ? (negative ? 'S' : 'N') : (negative ? 'W' : 'E');
  const std::int64_t whole = units / kUnitsPerDegree;
  const std::int64_t rest = units % kUnitsPerDegree;
  char text[48];
  std::snprintf(text, sizeof text, "%c%lld\xC2\xB0%02lld.%06lld'", letter, static_cast<long long>(whole),
                static_cast<long long>(rest / kUnitsPerMinute), static_cast<long long>(rest % kUnitsPerMinute));
  return text;
}

}  // namespace Official
