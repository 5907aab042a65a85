// Converting the lines of one chunk of an input: each line is read in the
// input's encoding (text_encoding.h) with the rules of the input (settling
// them while they are not settled), its point converted, and the line
// written back in that encoding, or an error line and a message written in
// its place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pointfile/chunker.h"
#include "pointfile/input_dialect.h"
#include "pointfile/line_conversion.h"
#include "pointfile/point_reader.h"
#include "pointfile/text_encoding.h"

namespace PointFile {

// The output of a chunk.
struct Converted {
  std::string out;
  std::string messages;
  std::vector<std::string> notes;  // of the converter, in the order of first use
  std::uint64_t bad = 0;
  bool stopped = false;  // the input cannot be read: messages holds the one message
  // The encoding as the chunk's lines left it: settled in front of the
  // chunk, by its first line beyond ASCII, or by a text of the converter's
  // own beyond ASCII; Ascii when still not settled.
  TextEncoding encoding = TextEncoding::Ascii;
  SettledBy settledBy = SettledBy::Nothing;
  std::uint64_t settledAt = 0;

  void Clear();
};

// The lines of a chunk go through in batches of this many: all are read,
// then the points among them are converted one after another
// (LineConverter::Prepare), then all are written.  Converted back to back,
// the arithmetic of one point overlaps in the processor with that of the
// next, and each of the three steps keeps its code in the caches: some 3 %
// of wgs2gk's time per point.
inline constexpr std::size_t BatchLines = 64;

// A line of a batch as it was read.
struct BatchLine {
  std::string_view line;  // without its line end, in UTF-8 where the input is Windows-1252
  bool crLf = false;      // ends with CR LF, otherwise with LF or the input's end
  bool header = false;    // the input's header
  LineKind kind = LineKind::PassThrough;
  PointFields point;
  std::string reason;  // of a bad line, empty for others
  std::string utf8;    // a line of Windows-1252 with bytes beyond ASCII, as UTF-8
};
using Batch = std::array<BatchLine, BatchLines>;

// What a chunk's conversion takes besides its lines.
struct ChunkSettings {
  const std::string* name = nullptr;  // the input in messages (empty for standard input)
  ChunkEncoding encoding;
  // The header as it is written, where the rules were settled beforehand
  // on the first megabyte (InputDialect::WrittenHeader); otherwise the
  // header is written as it stands.
  const std::optional<std::string>* writtenHeader = nullptr;
};

// Converts the lines of one chunk into r (cleared beforehand).  While the
// rules of the input are not settled, the chunk's lines settle them (on one
// thread); afterwards the dialect is only read.  `batch` is room for the
// lines.
void ConvertChunk(LineConverter& converter, const Chunk& chunk, const ChunkSettings& settings, InputDialect& dialect,
                  Batch& batch, Converted& r);

// Cuts the next line off text: the line without its line end, and whether
// the line end is CR LF.
inline std::string_view CutLine(std::string_view& text, bool& crLf) {
  const std::size_t nl = text.find('\n');
  std::string_view line = text.substr(0, nl);
  text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
  crLf = !line.empty() && line.back() == '\r';
  if (crLf) line.remove_suffix(1);
  return line;
}

// Settles the rules of an input on the lines of a text (the first chunk)
// that start within its first LookAhead bytes, read in the encoding given,
// as far as they go; true when a line settled them and the input goes on.
// Stops in front of the input's first line beyond ASCII while the encoding
// is not settled.
bool SettleOn(InputDialect& rules, std::string_view text, const ChunkEncoding& encoding);

// Where the first line beyond ASCII stands in a chunk's text (a line
// longer than MaxLineLength, a bad line, does not count): its number (0 for
// none) and its offset in the text.
struct FirstBeyondAscii {
  std::uint64_t line = 0;
  std::size_t offset = 0;
  bool utf8 = false;  // the line is well-formed UTF-8
};
FirstBeyondAscii FindFirstBeyondAscii(const Chunk& chunk);

}  // namespace PointFile
