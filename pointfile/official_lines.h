// The official transformations (library official, through PROJ) as the
// point stream converts them, beside the classic conversions of
// classic_lines.h: the lines of gkconv transform.
//
// The target utm (the zone of each point) is written as utm32z and utm33z
// write it, the zone in front of the easting (32691634.629): the easting
// alone would not tell the zones of a file across 12° E apart.
//
// A point line holds the two coordinates of the source system in its own
// order (system_names.h: easting, northing; latitude, longitude for etrs89,
// in any angle form of angle_text.h; PROJ's order for EPSG:n) and an
// optional height.  The height passes through as it was written unless both
// systems state their kinds of height and these differ (heights.h: etrs89 to
// utm32+nhn, for instance); then it is written converted, in metres with 3
// decimals.  The results: metres with 3 decimals, degrees with 9 (full: 17
// significant digits), or for --angles dm|dms degrees and minutes (and
// seconds) with the hemisphere letter; in a CSV with the input's decimal mark.
//
// Each converter owns an Official::Transformer (one per thread, all on the
// choice's TransformerSetup, which shares the state boundaries) and notes each way a
// point went once (official/use_note.h): "gk4 → utm32: BeTA2007 – DHDN to
// ETRS89 (8), EPSG:15948, Genauigkeit 0,9 m, Gitter …; Land: Bayern; Höhe …".
#pragma once

#include <memory>
#include <string>

#include "pointfile/conversion.h"
#include "pointfile/line_conversion.h"
#include "pointfile/point_hints.h"
#include "official/system_names.h"
#include "official/transformer.h"

namespace PointFile {

struct TransformChoice {
  Official::System from, to;
  Official::Axes fromAxes, toAxes;  // as Official::Transformer::AxesOf gives them
  bool full = false;                // 17 significant digits
  AngleOutput angles = AngleOutput::Degrees;  // of an angular target in degrees
  Official::TransformerSetup setup = Official::ProgramSetup();  // of every converter's transformer, with the grids chosen
};

// The shape of the source's point lines: angles where the source has
// latitude, then longitude in degrees; the height optional.
PointShape TransformShape(const TransformChoice& choice);

// Whether the points go into utm without a zone: each into the zone its
// longitude gives, written as utm32z and utm33z write it.
bool ZonePrefixedUtm(const TransformChoice& choice);

// Prepares the transformer for the choice's systems (for utm without a zone
// those of the zones in front of the easting as well).  Raises as
// Official::Transformer::Prepare.
void PrepareTargets(const TransformChoice& choice, Official::Transformer& transformer);

// Writes result i (0 or 1) of a point converted into choice.to into dst
// (MaxResultText bytes) with the given decimal mark; returns the text.
std::string_view WriteTransformed(const TransformChoice& choice, int i, double value, char decimalMark, char* dst);

// The note of a way a point went: the systems, then Official::UseNote.
std::string OperationNote(const TransformChoice& choice, Official::Transformer& transformer,
                          const Official::Result& result);

// With hints (which must outlive it), the reason of a point that cannot be
// converted ends with its plausibility hints: "… – Rechts- und Hochwert
// vertauscht? Dann läge der Punkt in Hessen."; a point converted outside
// Germany (where no datum operation limits the area) gets them beside the
// output (LineConverter::TakeHint), the output as it is.
class OfficialLines : public LineConversion {
 public:
  explicit OfficialLines(const TransformChoice& choice, PointHints* hints = nullptr)
      : choice_(choice), hints_(hints) {}

  PointShape Shape() const override { return TransformShape(choice_); }
  ColumnNames Names() const override;
  bool PointTextsBeyondAscii() const override;
  std::unique_ptr<LineConverter> NewConverter() const override;
  // A converter with a transformer made beforehand (on any thread), which
  // keeps the operations it prepared.
  std::unique_ptr<LineConverter> NewConverter(Official::Transformer transformer) const;

 private:
  TransformChoice choice_;
  PointHints* hints_;
};

// The words between the reason of an error line and its hints.
inline constexpr const char* HintSeparator = " – ";

}  // namespace PointFile
