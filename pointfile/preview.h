// A preview of an input for a window that shows a point file before it is
// converted: its first lines as the reader sees them, and the rules that
// these lines settle (the same rules, messages and stops as a conversion).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pointfile/input_dialect.h"
#include "pointfile/point_reader.h"
#include "pointfile/stream_io.h"
#include "pointfile/text_encoding.h"

namespace PointFile {

struct PreviewLine {
  std::uint64_t number = 0;  // 1-based, in the input
  // Without its line end, in UTF-8: a line of an input in Windows-1252 is
  // shown converted (text_encoding.h).
  std::string text;
  std::vector<std::string> fields;  // split at the preview's separator, quotes read as a CSV reader reads them
  // How a conversion reads the line: PassThrough for an empty line, a
  // comment, the header and every line behind a stop; Ambiguous for the
  // line of a stop.
  LineKind kind = LineKind::PassThrough;
  bool header = false;
  PointFields point;   // for Point: the values and where they stand (their fields)
  std::string reason;  // for a bad line: what a conversion writes ("# Fehler in Zeile N: " and this)
};

struct Preview {
  std::vector<PreviewLine> lines;  // the first lines of the input
  bool byteOrderMark = false;      // a UTF-8 byte-order mark at the start
  // The encoding the input is read and written in, as the chunk read
  // settles it (text_encoding.h): Ascii while nothing settles it, Other for
  // Windows-1252.
  TextEncoding encoding = TextEncoding::Ascii;
  bool crLf = false;  // the first line ends with CR LF

  // The rules, once a line settled them: the separator (also the one the
  // fields above are split at), the decimal mark written back, the values
  // of a point (2 or 3) and the chosen columns.  Before, the separator of
  // the fields is the one named or that of each line.
  bool decided = false;
  PointDialect dialect;
  std::optional<std::string> header;
  std::vector<std::string> headerFields;
  // The header as a conversion writes it, once a line settled the rules:
  // with PreviewOptions::names over the point's columns where it names
  // them (header_names.h).
  std::optional<std::string> writtenHeader;

  // The input cannot be read unambiguously: a conversion converts nothing
  // of it and gives `stopMessage` (as gkconv does: "gkconv: NAME, Zeile N:
  // ..."); the user must choose `choice`, for ambiguous columns perhaps
  // the suggested ones (1-based, 0 where unknown).
  bool stopped = false;
  std::uint64_t stopLine = 0;
  std::string stopMessage;
  InputDialect::StopChoice choice = InputDialect::StopChoice::None;
  std::array<int, 3> suggestedColumns = {0, 0, 0};
};

struct PreviewOptions {
  std::size_t maxLines = 20;  // lines listed at most
  std::string name;           // the input's name in the stop message; empty for standard input
  ColumnChoice columns;       // as for the conversion (-c)
  std::optional<Separator> separator;  // --separator
  std::optional<TextEncoding> encoding;  // --encoding
  ColumnNames names;                   // of the conversion's results (LineConversion::Names)
};

// Reads the first options.maxLines lines of the input (at least as far as
// the chunk they lie in) with the rules of a conversion of the given shape
// (LineConversion::Shape).
Preview ReadPreview(const Source& in, PointShape shape, const PreviewOptions& options);

}  // namespace PointFile
