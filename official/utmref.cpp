#include "official/utmref.h"

#include <cctype>
#include <cmath>

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include "numbers/decimal_text.h"
#include "official/official_error.h"

namespace Official {

namespace {

constexpr int kSquareLetters = 2;  // the 100-km square: column and row letter

// The compact form "32UNV1234567890" in its parts: "32U NV 12345 67890".
std::string Spaced(const std::string& compact) {
  // The zone and band end at the first letter (UPS has no zone digits).
  std::size_t band = 0;
  while (band < compact.size() && std::isdigit(static_cast<unsigned char>(compact[band]))) ++band;
  const std::size_t square = band + 1, digits = square + kSquareLetters;
  if (digits > compact.size()) return compact;
  const std::size_t half = (compact.size() - digits) / 2;
  std::string text;
  text.reserve(compact.size() + 3);
  text.append(compact, 0, square).append(1, ' ').append(compact, square, kSquareLetters);
  if (half > 0) text.append(1, ' ').append(compact, digits, half).append(1, ' ').append(compact, digits + half);
  return text;
}

[[noreturn]] void RaiseNotUtmref(std::string_view text) {
  throw Error(ErrorKind::InvalidPoint, "„" + std::string(text) +
                                           "“ ist keine UTMREF-Angabe (Zone und Breitenband, 100-km-Quadrat, "
                                           "Ost- und Nordwert mit gleich vielen Ziffern, etwa 32U NV 12345 67890).");
}

}  // namespace

std::string UtmrefText(double latitude, double longitude) {
  try {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) throw GeographicLib::GeographicErr("no position");
    int zone = 0;
    bool north = false;
    double x = 0.0, y = 0.0;
    GeographicLib::UTMUPS::Forward(latitude, longitude, zone, north, x, y);
    std::string compact;
    GeographicLib::MGRS::Forward(zone, north, x, y, latitude, UtmrefDigits, compact);
    return Spaced(compact);
  } catch (const GeographicLib::GeographicErr&) {
    throw Error(ErrorKind::InvalidPoint, "Der Punkt (Breite " + Numbers::DecimalText(latitude, 4) + "°, Länge " +
                                             Numbers::DecimalText(longitude, 4) + "°) hat kein UTMREF.");
  }
}

UtmrefPosition ReadUtmref(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t') compact += c;
  }
  if (compact.empty()) RaiseNotUtmref(text);
  try {
    int zone = 0, precision = 0;
    bool north = false;
    double x = 0.0, y = 0.0;
    GeographicLib::MGRS::Reverse(compact, zone, north, x, y, precision, true);
    // The zone and band alone name no square.
    if (precision < 0) RaiseNotUtmref(text);
    UtmrefPosition p;
    GeographicLib::UTMUPS::Reverse(zone, north, x, y, p.latitude, p.longitude);
    return p;
  } catch (const GeographicLib::GeographicErr&) {
    RaiseNotUtmref(text);
  }
}

}  // namespace Official
