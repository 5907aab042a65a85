// The classic conversions (krass2bessel, wgs2gk, gk2wgs84) as the point
// stream converts them: each point of a line through the library's
// pipelines (conversion.h), its results written back into the line
// (point_writer.h).
#pragma once

#include <memory>

#include "geodesy/pipelines.h"
#include "pointfile/conversion.h"
#include "pointfile/line_conversion.h"
#include "pointfile/point_hints.h"
#include "pointfile/stream_convert.h"

namespace PointFile {

// A classic conversion as the stream converts it; c must outlive it.  With
// hints (which must outlive it too), a point outside Germany gets its
// plausibility hint beside the output (LineConverter::TakeHint); the
// output stays as it is.
class ClassicLines : public LineConversion {
 public:
  explicit ClassicLines(const Conversion& c, PointHints* hints = nullptr);
  PointShape Shape() const override;
  ColumnNames Names() const override;
  bool PointTextsBeyondAscii() const override;
  std::unique_ptr<LineConverter> NewConverter() const override;

 private:
  const Conversion& c_;
  const Geodesy::PreparedShift shift_;
  PointHints* hints_;
};

// The plausibility input of a classic conversion's point: Gauss-Krüger on
// Bessel (gk2wgs84) or Krassowski (krass2bessel) with the zone from the
// easting, or latitude and longitude (wgs2gk).
Plausibility::Input ClassicInput(const Conversion& c, const double* values);

// ConvertStream for one of the classic conversions.
StreamResult ConvertStream(const Conversion& c, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options);

}  // namespace PointFile
