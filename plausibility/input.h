// An input as the user typed it: the system it was entered in and its two
// numbers, before any conversion has looked at them.
#pragma once

namespace Plausibility {

// The systems an input can be entered in, as far as they place a point
// differently.  The datum does not matter at the scale of the hints (see
// readings.h): DHDN and RD/83 Gauss-Krüger are both on Bessel's ellipsoid,
// UTM and latitude/longitude on ETRS89 or WGS84.
enum class Entered {
  GaussKruegerBessel,      // DHDN or RD/83 Gauss-Krüger (gk, gk2 … gk5, rd83gk4/5; the input of gk2wgs84)
  GaussKruegerKrassowski,  // S42/83 Gauss-Krüger (s42gk, s42gk3 … s42gk5; the input of krass2bessel)
  Utm,                     // ETRS89/UTM, easting without the zone number (utm32, utm33)
  UtmZonePrefix,           // ETRS89/UTM with the zone number before the easting (utm32z, utm33z)
  LatitudeLongitude,       // latitude, longitude in degrees (etrs89; the input of wgs2gk)
};

struct Input {
  Entered entered = Entered::LatitudeLongitude;
  // The zone the user named: a Gauss-Krüger zone (2 … 5) or a UTM zone (32,
  // 33).  0 for a Gauss-Krüger input whose zone comes from the easting's
  // millions (gk, s42gk and the classic conversions) and for
  // latitude/longitude.
  int zone = 0;
  // In the order of the system: easting (Rechtswert, Ostwert), northing
  // (Hochwert, Nordwert) [m]; latitude, longitude [degrees].
  double first = 0.0;
  double second = 0.0;
};

}  // namespace Plausibility
