// Converting a whole stream of point lines with memory that does not grow
// with the input: the lines are read in chunks of about a megabyte
// (chunker.h), chunks are converted in parallel (chunk_lines.h), and their
// output is written in input order.  The caller may follow the progress
// and stop the run between chunks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pointfile/chunker.h"
#include "pointfile/input_dialect.h"
#include "pointfile/line_conversion.h"
#include "pointfile/stream_io.h"
#include "pointfile/text_encoding.h"

namespace PointFile {

// How far a run has come: the output of every line up to here is written.
struct StreamProgress {
  std::uint64_t bytesDone = 0;   // of the input
  std::uint64_t bytesTotal = 0;  // StreamOptions::totalBytes: 0 when unknown
  std::uint64_t linesDone = 0;
};

struct StreamOptions {
  std::string name;       // input name for messages; empty for standard input
  unsigned threads = 1;   // converting threads for inputs of more than one chunk
  ColumnChoice columns;   // -c
  std::optional<Separator> separator;  // --separator
  // --encoding: Utf8 or Other (Windows-1252) for the whole input; none:
  // settled by the input (text_encoding.h).
  std::optional<TextEncoding> encoding;
  // Nothing has been written to the output yet (it is the input's own, or
  // the first of several inputs that writes): only then is a byte-order mark
  // of the input written back, which belongs at the start of a file alone.
  bool atOutputStart = true;
  // The size of the input where it is known (a file), for the progress.
  std::uint64_t totalBytes = 0;
  // Called after the output of each chunk is written, on the calling thread.
  std::function<void(const StreamProgress&)> progress;
  // Asked before each chunk is written; true ends the run there: nothing
  // more is written (a window's stop button).
  std::function<bool()> stopRequested;
};

struct StreamResult {
  std::uint64_t bad = 0;  // bad lines
  // The input could not be read unambiguously (its first point line, or
  // the columns named): one message, and nothing of it was converted.
  bool stopped = false;
  // options.stopRequested ended the run: the output holds the lines up to
  // `lines` and nothing behind them.
  bool cancelled = false;
  std::uint64_t lines = 0;  // lines whose output is written
  // The encoding the input was read and written in: Ascii when nothing
  // settled it (no byte above 127 in it nor in the converter's texts).
  TextEncoding encoding = TextEncoding::Ascii;
};

// The converters of a conversion: each converts one chunk at a time, and
// there are as many as chunks were converted at once.  Kept across the
// inputs of one run, they prepare their work (PROJ's operations) once.
class ConverterPool {
 public:
  explicit ConverterPool(const LineConversion& conversion) : conversion_(conversion) {}

  const LineConversion& Conversion() const { return conversion_; }

  // An idle converter, or a new one made on the calling thread.
  std::unique_ptr<LineConverter> Take();
  // Returns a converter taken, or adds one made beforehand.
  void Give(std::unique_ptr<LineConverter> converter);

 private:
  const LineConversion& conversion_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<LineConverter>> idle_;
};

// Converts every line with the rules of the input (input_dialect.h), read
// and written in its encoding (text_encoding.h): a point line becomes its
// converted line, an empty or "#" line passes through, and so does the
// header, with the names of the results over the point's columns where it
// names them and the rules are settled within the first megabyte
// (header_names.h); a bad line becomes "# Fehler in Zeile N: ..." and a
// message on `messages`.  A UTF-8 byte-order mark at the start is written
// back at the start when options.atOutputStart.  Each note of the
// converters (the operations used) goes to `messages` once, as
// "gkconv: NAME: note", when the first chunk that gave it is written.
StreamResult ConvertStream(ConverterPool& converters, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options);

// The same with converters of its own.
StreamResult ConvertStream(const LineConversion& c, const Source& in, const Sink& out, const Sink& messages,
                           const StreamOptions& options);

}  // namespace PointFile
