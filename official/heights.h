// The kinds of height a point may carry and the conversions between them.
//
//   kind          what it is                                  in the names
//   Ellipsoidal   h above the GRS80 ellipsoid of ETRS89, as   etrs89, utm… (and EPSG systems on ETRS89)
//                 receivers measure it
//   Normal        H in DHHN2016 ("NHN"), as maps and plans     …+nhn, EPSG:…+7837
//                 give it
//   Egm96         H_EGM96 above the geoid EGM96, as handheld   …+egm96, EPSG:…+5773
//                 receivers show it
//   Unstated      no kind stated: passes through unchanged     gk…, s42gk…, rd83gk… (and other EPSG systems)
//
// Between two stated kinds a height goes through h at the point's ETRS89
// latitude and longitude:
//   H = h − ζ   with the height anomaly ζ of the quasigeoid GCG2016 of the BKG
//               (PROJ: +inv +proj=vgridshift +grids=de_bkg_gcg2016.tif
//               +multiplier=1 takes h to H; at 50° N 10° E ζ = 47.81 m);
//   H_EGM96 = h − N  with the geoid undulation N of EGM96 (egm96_15.gtx of
//               Debian's proj-data), which departs from GCG2016 in Germany by
//               0.17 m in the median and up to 1.7 m in the Alps.
// Where GCG2016 has no value (abroad, beyond its grid), a height to convert is
// an error: it never passes through unconverted.  A kind that is not stated
// on either side leaves the height as it was written, as always.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "official/grid_regions.h"
#include "official/proj_context.h"

namespace Official {

enum class HeightKind { Unstated, Ellipsoidal, Normal, Egm96 };

// "NHN (DHHN2016)", "ellipsoidisch (ETRS89/GRS80)", "EGM96", "ohne Höhenart".
const char* HeightKindText(HeightKind kind);

inline constexpr const char* Gcg2016File = "de_bkg_gcg2016.tif";
// The shipped file's size and fingerprint (data_file_errors.h).
inline constexpr std::uintmax_t Gcg2016Bytes = 995647;
inline constexpr std::uint64_t Gcg2016Fingerprint = 0x4e50751d00d6e6fbULL;
inline constexpr double Gcg2016Accuracy = 0.02;  // [m], as EPSG states it for "ETRS89 to DHHN2016 height (1)"
inline constexpr const char* Egm96File = "egm96_15.gtx";
// How far EGM96 lies from GCG2016 in Germany [m]: the median and the largest.
inline constexpr double Egm96MedianDeparture = 0.17;
inline constexpr double Egm96LargestDeparture = 1.7;

// The accuracy of a height of one kind got from another, as a German text:
// "exakt (eingegeben)", "0,02 m (GCG2016)", "0,17 m im Median, in den Alpen
// bis 1,7 m (EGM96)".
std::string HeightAccuracyText(HeightKind given, HeightKind shown);

// A geoid surface as a grid of PROJ: heights above it from ellipsoidal ones.
class GeoidGrid {
 public:
  // GCG2016 from the program's data (Error(MissingData) when missing or
  // damaged); EGM96 from proj-data (Error(MissingGrid)).
  static GeoidGrid Gcg2016(ProjContext& ctx);
  static GeoidGrid Egm96(ProjContext& ctx);

  // The height above the surface from an ellipsoidal one at longitude and
  // latitude [degrees], or the way back; false where the grid has no value,
  // with PROJ's error number in code.
  bool Above(double longitude, double latitude, double ellipsoidal, double& above, int& code) const;
  bool Ellipsoidal(double longitude, double latitude, double above, double& ellipsoidal, int& code) const;

  const std::string& Name() const { return name_; }  // "GCG2016", "EGM96"
  const std::string& Path() const { return path_; }

 private:
  GeoidGrid(std::string name, std::string path, std::unique_ptr<RegionalGrid> above);
  bool Run(PJ_DIRECTION direction, double longitude, double latitude, double height, double& out, int& code) const;

  std::string name_, path_;
  // longitude, latitude [degrees], ellipsoidal height -> the height above the surface
  std::unique_ptr<RegionalGrid> above_;
};

// How the heights of one pair of systems go.
class HeightStep {
 public:
  // Prepares the grids the two kinds need (Error as GeoidGrid).
  HeightStep(ProjContext& ctx, HeightKind from, HeightKind to);

  HeightKind From() const { return from_; }
  HeightKind To() const { return to_; }
  // Whether a height passes through unchanged: the same kind on both sides,
  // or no kind stated on one.
  bool PassesThrough() const { return from_ == to_ || from_ == HeightKind::Unstated || to_ == HeightKind::Unstated; }

  // The height in the target's kind at the point's ETRS89 longitude and
  // latitude [degrees].  Throws Error(OutsideArea) where a grid has no value.
  double Convert(double longitude, double latitude, double height) const;

  // For the notes: "Höhe NHN (DHHN2016) → ellipsoidisch (ETRS89/GRS80) mit
  // dem Quasigeoid GCG2016 (Gitter …, Genauigkeit 0,02 m)"; for a height that
  // passes through what the names say about it (fromName, toName: the
  // systems).
  std::string Describe(const std::string& fromName, const std::string& toName) const;

 private:
  HeightKind from_, to_;
  std::optional<GeoidGrid> sourceSurface_;  // the surface the source's heights stand on, unless ellipsoidal
  std::optional<GeoidGrid> targetSurface_;  // the same for the target
};

}  // namespace Official
