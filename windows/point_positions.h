// Where the converted points of a file lie, for the file window's map:
// noted while the file is converted, one approximate position per line.
//
// The position comes from the point's input values by the projection alone
// (grid_position.h): latitude and longitude as they stand, a Gauss-Krüger
// or UTM coordinate through the inverse projection of its grid, without a
// change of datum (100 to 200 m for DHDN and S42/83, nothing on the map).
// A projected EPSG:n system has no such rule here: its points are not
// placed.
//
// The positions are kept in single precision (a metre or less), eight bytes
// a line, for the first MaxPlacedLines lines of an input.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "official/transformer.h"
#include "pointfile/line_conversion.h"
#include "windows/grid_position.h"

namespace Windows {

// Lines of an input whose points are placed; the map shows no later ones
// (32 MB of positions).
inline constexpr std::uint64_t MaxPlacedLines = 4'000'000;

// The positions of an input's points by line.
class LinePositions {
 public:
  // Latitude and longitude [degrees], NaN for a line without a point.
  struct Position {
    float latitude, longitude;
  };

  // `lines` lines without a point (at most MaxPlacedLines are kept).
  explicit LinePositions(std::uint64_t lines);

  // Line `line` (1 for the first) holds a point at p; a line beyond those
  // kept is left out.  Several threads may set different lines at once.
  void Set(std::uint64_t line, GeoPosition p);

  // The position of a line's point, if it has one.
  std::optional<GeoPosition> At(std::uint64_t line) const;

  // The positions of lines 1, 2, … in order.
  std::span<const Position> ByLine() const { return positions_; }
  // The lines kept; the input may have more.
  std::uint64_t Lines() const { return positions_.size(); }
  // The lines that hold a point.
  std::uint64_t Count() const;

  // The first point (by line) that got a plausibility hint: its line and
  // its first two input values, for the window to ask what was meant.
  struct HintedPoint {
    std::uint64_t line = 0;
    double values[2] = {0.0, 0.0};
  };
  // Notes a point with a hint; the earliest line is kept.  Any thread.
  void NoteHint(std::uint64_t line, const double values[]);
  std::optional<HintedPoint> FirstHinted() const;

 private:
  std::vector<Position> positions_;
  mutable std::mutex hintMutex_;
  std::optional<HintedPoint> firstHinted_;
};

// How the values of a point line give its position, for a source system.
class PositionRule {
 public:
  enum class Kind {
    None,            // the points cannot be placed (a projected EPSG:n system)
    LatitudeFirst,   // latitude, longitude [degrees]
    LongitudeFirst,  // longitude, latitude [degrees]
    GaussKrueger,    // easting with the zone in the millions, northing
    Utm,             // easting, northing in `zone`
    UtmZonePrefix,   // easting with the zone number in front, northing
  };

  PositionRule() = default;
  // The rule of a classic conversion's input ("krass2bessel": S42/83
  // Gauss-Krüger, "gk2wgs84": DHDN Gauss-Krüger, "wgs2gk": WGS84).
  static PositionRule OfClassic(bool anglesIn, bool krassovsky);
  // The rule of a system of gkconv transform with its axes.
  static PositionRule OfSystem(const Official::System& system, const Official::Axes& axes);

  bool Places() const { return kind_ != Kind::None; }

  // The position of a point given by its first two values; none for a
  // position that is no latitude and longitude.
  std::optional<GeoPosition> operator()(const double values[]) const;

 private:
  Kind kind_ = Kind::None;
  GridEllipsoid ellipsoid_ = GridEllipsoid::Bessel;
  int zone_ = 0;
};

// Where a converter notes the positions of the points it converts: the
// positions of the input being converted, or none between inputs.
using PositionTarget = std::atomic<LinePositions*>;

// A converter that converts as `inner` does and notes the position of each
// point it converted into the target, by the point's line.
std::unique_ptr<PointFile::LineConverter> NotingPositions(std::unique_ptr<PointFile::LineConverter> inner,
                                                          const PositionRule& rule, const PositionTarget& target);

}  // namespace Windows
