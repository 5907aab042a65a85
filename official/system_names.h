// The coordinate systems by the names users know: their EPSG codes, zones,
// input order and German descriptions.
//
//   name                      system                                   EPSG          order
//   gk2 … gk5, gk             DHDN / Gauss-Krüger (Bessel)             31466–31469   easting, northing
//   s42gk3 … s42gk5, s42gk    Pulkovo 1942(83) / Gauss-Krüger (Kr.)    2397–2399     easting, northing
//   rd83gk4, rd83gk5          RD/83 / Gauss-Krüger (Saxony)            3398, 3399    easting, northing
//   etrs89                    ETRS89 geographic                        4258          latitude, longitude
//   utm32, utm33, utm         ETRS89 / UTM                             25832, 25833  easting, northing
//   utm32z, utm33z            ETRS89 / UTM, zone number before the     4647, 5650    easting, northing
//                             easting (32500000 at the central meridian)
//   utmref                    UTMREF (MGRS) on ETRS89 (utmref.h)       -             one text
//   EPSG:n                    any system PROJ knows                    n             PROJ's order
//
// A name without a zone (gk, s42gk, utm) is an auto zone:
//  - as the source, gk and s42gk take the zone from the easting's millions;
//    utm cannot (a UTM easting does not carry its zone) and is refused there.
//  - as the target, each takes the zone nearest the point's longitude in the
//    target datum (Gauss-Krüger: the nearest multiple of 3°, from 1.5° east
//    of a central meridian on the next; UTM: zone 32 west of 12° E, 33 from
//    12° E), limited to the zones of the table: a point beyond them gets the
//    nearest zone of the table (gk 2 or 5, s42gk 3 or 5, utm 32 or 33).  Such
//    points lie outside Germany; any change of datum refuses them anyway.
// A named zone must match the point: a Gauss-Krüger easting or a utm32z/33z
// easting whose millions name another zone is an error, and so is a plain
// utm32/33 easting of a million or more (the zone number is in front: utm32z).
//
// Heights (heights.h): behind any name "+nhn" makes the third value a normal
// height in DHHN2016 (gk3+nhn, utm32+nhn, etrs89+nhn), "+egm96" a height
// above the geoid EGM96 as handheld receivers show it.  Without either,
// etrs89 and utm… carry ellipsoidal heights on GRS80, as receivers measure
// them, and the Gauss-Krüger systems state no kind of height: theirs passes
// through unchanged.  EPSG:n+m names a system n with the heights of the
// vertical system m, as PROJ reads such a pair: EPSG:7837 (DHHN2016 height,
// the same as +nhn) or EPSG:5773 (EGM96 height, as +egm96).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Official {

enum class Family {
  DhdnGaussKrueger,       // gk2 … gk5, gk
  Pulkovo83GaussKrueger,  // s42gk3 … s42gk5, s42gk
  Rd83GaussKrueger,       // rd83gk4, rd83gk5
  Etrs89Geographic,       // etrs89
  Etrs89Utm,              // utm32, utm33, utm
  Etrs89UtmZonePrefix,    // utm32z, utm33z
  Utmref,                 // utmref: a text, not two numbers; converted through etrs89 (utmref.h)
  Epsg,                   // EPSG:n
};

// The heights a system's name asks for.
enum class Heights {
  Own,    // the system's own: ellipsoidal on ETRS89, none stated for Gauss-Krüger (heights.h)
  Nhn,    // +nhn, EPSG:…+7837: normal heights in DHHN2016
  Egm96,  // +egm96, EPSG:…+5773: heights above the geoid EGM96
};

struct System {
  Family family = Family::Etrs89Geographic;
  int zone = 0;  // zone of a family with zones; 0: taken from the point (auto zone)
  int epsg = 0;  // code of an EPSG:n system
  Heights heights = Heights::Own;
  int verticalEpsg = 0;  // m of EPSG:n+m, as the name gave it; 0 for +nhn, +egm96 or none
  bool operator==(const System&) const = default;
};

// The EPSG codes of the vertical systems that EPSG:n+m may name.
inline constexpr int DhhnHeightEpsg = 7837;   // DHHN2016 height
inline constexpr int Egm96HeightEpsg = 5773;  // EGM96 height

// First and last zone of a family; {0, 0} for a family without zones.
struct ZoneRange {
  int first = 0;
  int last = 0;
};
ZoneRange Zones(Family family);

// Whether the family has an auto-zone name (gk, s42gk, utm).
bool HasAutoZone(Family family);

// Reads a system name with its heights (+nhn, +egm96, EPSG:n+m), ignoring
// case.  Throws Error(UnknownSystem) with the list of valid names.
System ParseSystem(std::string_view name);

// The name of a system as ParseSystem reads it: "gk4", "gk", "EPSG:4326",
// "utm32+nhn", "EPSG:25832+7837".
std::string SystemName(const System& system);

// The EPSG code of a system's position; 0 for an auto zone.
int EpsgCode(const System& system);

// Whether the system's first coordinate is the latitude or the northing
// (etrs89; for EPSG:n the transformer asks PROJ).
bool NamedLatitudeFirst(Family family);

struct SystemEntry {
  std::string name;         // "gk4"
  std::string description;  // German: system, EPSG code, input order
};

// Every name with its German description, in the order of the table above,
// then the suffixes of the heights.
const std::vector<SystemEntry>& SystemList();

}  // namespace Official
