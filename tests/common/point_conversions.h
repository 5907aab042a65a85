// The three classic conversions of point files as the tests of the point
// stream use them (krass2bessel into strip 3, wgs2gk into its default
// strip, gk2wgs84 with the built-in parameters), and a text converted by
// the stream from a source that hands it out in small pieces.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/default_points.h"
#include "geodesy/conversion_kind.h"
#include "pointfile/conversion.h"
#include "pointfile/classic_lines.h"
#include "pointfile/stream_convert.h"

namespace testing_support {

inline PointFile::Conversion Krass2Bessel() { return PointFile::Conversion{}; }

inline PointFile::Conversion WGS2GK() {
  PointFile::Conversion c;
  c.kind = &Geodesy::WGS2GKKind;
  c.strip = c.kind->defaultStrip;
  return c;
}

inline PointFile::Conversion GK2WGS84(PointFile::AngleOutput angles = PointFile::AngleOutput::Degrees) {
  PointFile::Conversion c;
  c.kind = &Geodesy::GK2WGS84Kind;
  c.params = DefaultShift;
  c.angles = angles;
  return c;
}

struct StreamOutcome {
  std::string out, messages;
  PointFile::StreamResult result;
};

struct PieceOptions {
  const char* columns = nullptr;  // -c
  std::optional<PointFile::TextEncoding> encoding = std::nullopt;
  unsigned threads = 1;
  std::size_t piece = 7;  // bytes the source hands out at a time
};

// The input "punkte.csv" converted with c, read `piece` bytes at a time.
inline StreamOutcome ConvertInPieces(const PointFile::Conversion& c, const std::string& input,
                                     const PieceOptions& o = {}) {
  StreamOutcome r;
  std::size_t pos = 0;
  const PointFile::Source in = [&](char* buf, std::size_t n) {
    const std::size_t k = std::min({n, o.piece, input.size() - pos});
    std::copy_n(input.data() + pos, k, buf);
    pos += k;
    return k;
  };
  PointFile::StreamOptions options;
  options.name = "punkte.csv";
  options.threads = o.threads;
  options.encoding = o.encoding;
  if (o.columns) options.columns = *PointFile::ParseColumns(o.columns);
  r.result = PointFile::ConvertStream(
      c, in, [&](std::string_view s) { r.out += s; }, [&](std::string_view s) { r.messages += s; }, options);
  return r;
}

}  // namespace testing_support
