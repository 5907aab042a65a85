// The datums of the German survey, as the official transformations tell them
// apart, and the area where each has an official transformation to ETRS89.
#pragma once

#include <proj.h>

#include "official/proj_context.h"

namespace Official {

enum class Datum {
  Etrs89,     // ETRS89 (EPSG:6258)
  Wgs84,      // WGS 84 (EPSG:6326): for a state map, the same place as ETRS89 within a metre
  Dhdn,       // Deutsches Hauptdreiecksnetz (EPSG:6314), Bessel
  Pulkovo83,  // Pulkovo 1942(83), S42/83 (EPSG:6178), Krassovsky
  Rd83,       // Rauenberg Datum/83, RD/83 (EPSG:6745), Saxony, Bessel
  Other,
};

// The datum (or datum ensemble) of a geographic CRS, by its EPSG code.
Datum DatumOf(ProjContext& ctx, const PJ* geographic);

// Where a datum's official transformations hold, by the states of the point.
enum class Region {
  Anywhere,    // no rule of the program: the areas PROJ's database gives
  Germany,     // DHDN: Germany
  FormerEast,  // S42/83: the states of the former GDR (States::IsFormerEast)
  Sachsen,     // RD/83: Saxony
};

Region RegionOf(Datum datum);

// Of two regions the narrower: both datums' rules must hold.  The regions
// nest, Sachsen within FormerEast within Germany.
Region Narrower(Region a, Region b);

// Whether a state (1-16, or States::Outside) lies in the region.
bool RegionHolds(Region region, int state);

// The region in German after "liegt nicht in": "Deutschland", "den östlichen
// Bundesländern (…)", "Sachsen".
const char* RegionText(Region region);

// The datum that needs the region, for the errors: "DHDN", "S42/83", "RD/83".
const char* RegionDatumText(Region region);

}  // namespace Official
