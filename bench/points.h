// Reproducible points over the German grids for the benchmarks.
//
// Grid points lie in strips 2 to 5 within 250 km of the central meridian,
// with northings between 5.2 and 6.15 million metres and heights between
// -100 and 3000 m.  Geographic points cover the same ground: they come from
// such a grid point through a spherical transverse Mercator inverse.
#pragma once

#include <cmath>
#include <cstdint>

namespace gkbench {

// splitmix64: small, fast and the same on every platform.
struct Random {
  std::uint64_t state = 20240601ULL;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi).
  double Uniform(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(Next() >> 11) * 0x1.0p-53);
  }
};

struct Point {
  double v[3];  // easting, northing, height or latitude, longitude (degrees), height
};

// The next point; geographic == true gives latitude and longitude in degrees.
inline Point NextPoint(Random& rnd, bool geographic) {
  const int strip = 2 + static_cast<int>(rnd.Next() % 4);
  const double y = rnd.Uniform(-250000.0, 250000.0);
  const double x = rnd.Uniform(5200000.0, 6150000.0);
  const double h = rnd.Uniform(-100.0, 3000.0);
  if (!geographic) return {{y + 500000.0 + 1000000.0 * strip, x, h}};
  constexpr double R = 6371000.0;
  constexpr double Deg = 57.29577951308232;
  const double D = x / R, E = y / R;
  const double lat = std::asin(std::sin(D) / std::cosh(E)) * Deg;
  const double lon = 3.0 * strip + std::atan2(std::sinh(E), std::cos(D)) * Deg;
  return {{lat, lon, h}};
}

}  // namespace gkbench
