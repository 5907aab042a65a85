// Latitudes and longitudes in degrees and decimal minutes, as receivers show
// them: N53°50.297940'  E10°44.975220'.
#pragma once

#include <string>

namespace Official {

// Decimals of the minutes: 0.000001' is about 2 mm on the ground.
inline constexpr int MinuteDecimals = 6;

enum class AngleAxis { Latitude, Longitude };

// The hemisphere letter (N or S, E or W), whole degrees, "°", two-digit
// minutes with MinuteDecimals decimals and "'"; rounded to the last decimal
// shown, so that 59.9999999' becomes the next whole degree.  A value that
// rounds to zero is north or east.  Not a number, or beyond a full turn:
// "NaN".
std::string DegreesMinutesText(double degrees, AngleAxis axis);

}  // namespace Official
