// The start values of the three conversion windows and the texts their
// results show with the default datum-shift parameters: the points every
// test of a whole conversion starts from.
#pragma once

#include <array>

namespace testing_support {

using Texts = std::array<const char*, 3>;

// Krassovsky -> Bessel (Krass2GK).
inline constexpr Texts Krass2GKInput = {"4417807.78", "5968789.62", "0"};
inline constexpr Texts Krass2GKStrip3 = {"  3615233.243", "  5968895.872", "        1.791"};
inline constexpr Texts Krass2GKOwnStrip = {"  4417783.214", "  5968197.843", "        1.791"};
inline constexpr Texts Krass2GKOwnStripDifferences = {"( -24.6)", "(-591.8)", "(   1.8)"};

// Bessel -> WGS84 with the default parameters of GPS.ini (GK2GPS).
inline constexpr Texts GK2GPSInput = {"4417782.688", "5968198.906", "0"};
inline constexpr Texts GK2GPSResults = {"  53.8382989507", "  10.7494210502", "   37.652"};

// WGS84 -> Bessel, strip 4 (GPS2GK).
inline constexpr Texts GPS2GKInput = {"53.838273", "10.749587", "0"};
inline constexpr Texts GPS2GKResults = {"  4417789.576", "  5968197.032", "      -39.364"};

}  // namespace testing_support
