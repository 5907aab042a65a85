// A conversion of gkconv as the user chose it, and how its results are
// written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "geodesy/constants.h"
#include "geodesy/conversion_kind.h"
#include "geodesy/pipelines.h"

namespace PointFile {

// How gk2wgs84 writes latitude and longitude (--angles dd|dm|dms).
enum class AngleOutput {
  Degrees,  // the windows' texts of decimal degrees
  Minutes,  // N53°50.297940'
  Seconds,  // N53°50'17.8764"
};

struct Conversion {
  const Geodesy::ConversionKind* kind = &Geodesy::Krass2BesselKind;
  std::int16_t strip = Geodesy::Krass2BesselKind.defaultStrip;  // target strip of krass2bessel and wgs2gk
  bool ownStrip = false;             // krass2bessel: the input's own strip
  Geodesy::ShiftParameters params{};   // gk2wgs84
  bool full = false;                 // 17 significant digits instead of the windows' texts
  AngleOutput angles = AngleOutput::Degrees;  // gk2wgs84's latitude and longitude
};

// Converts one point given in the windows' input order (krass2bessel and
// gk2wgs84: easting, northing, height; wgs2gk: latitude, longitude in
// degrees, height), with the parameter set of c prepared once beforehand
// (Geodesy::Prepare(c.params)).  Raises Geodesy::Error.
void ConvertPoint(const Conversion& c, const Geodesy::PreparedShift& shift, const double in[3],
                  std::array<double, 3>& results);

// The longest text WriteResult writes: a windows' text written whole, of
// up to 306 integer digits (beyond them |value| 10^D overflows), its sign,
// the point and up to 10 decimals.
inline constexpr std::size_t MaxResultText = 320;

// The windows' text of a result, Numbers::FormatFixed with the format f,
// written to dst (MaxResultText bytes); where its W places do not hold the
// value's integer digits and sign, the value whole and unpadded
// (Numbers::FormatFixedWhole) instead of cut.  Returns the end of the text.
// Raises Geodesy::Error as FormatFixed does.
char* WriteWindowsText(char* dst, double value, Geodesy::TextFormat f);

// Whether result i (0 to 2) is written as the windows' text
// (WriteWindowsText with the kind's format): without --full, and but for
// gk2wgs84's latitude and longitude with --angles dm|dms.
inline bool WindowsText(const Conversion& c, int i) {
  return !c.full && !(c.angles != AngleOutput::Degrees && i < 2 && c.kind->pipeline == Geodesy::Pipeline::GK2WGS84);
}

// Writes result i (0 to 2) of the conversion into dst (MaxResultText
// bytes): the windows' text (whole where it does not fit), 17 significant
// digits (--full) or, for
// gk2wgs84's latitude and longitude, a text in degrees and minutes or
// seconds.  Returns the text.  `bare` leaves out the padding blanks of the
// windows' texts and `decimalMark` is written as the decimal mark, as for a
// CSV file.  Raises Geodesy::Error for a value that has no text.
std::string_view WriteResult(const Conversion& c, int i, double value, bool bare, char decimalMark, char* dst);

// Converts one point (as ConvertPoint) and appends the three results,
// separated by TAB.  On an error nothing is appended.
void AppendConverted(const Conversion& c, const double in[3], std::string& out);
void AppendConverted(const Conversion& c, const Geodesy::PreparedShift& shift, const double in[3],
                     std::string& out);

}  // namespace PointFile
