// Converting a whole stream of point lines with memory that does not grow
// with the input: the lines are read in chunks of about a megabyte, chunks
// are converted in parallel, and their output is written in input order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "conversion.h"

namespace gkconv {

// Reads up to `size` bytes into `buffer`; 0 at the end of the input.
using Source = std::function<std::size_t(char* buffer, std::size_t size)>;
// Takes the next piece of output or of messages.
using Sink = std::function<void(std::string_view bytes)>;

// Longest line taken as a line; a longer one is reported and skipped.
inline constexpr std::size_t MaxLineLength = 1 << 20;

struct StreamOptions {
  std::string name;     // input name for messages; empty for standard input
  unsigned threads = 1;  // converting threads for inputs of more than one chunk
};

// Converts every line: a point line becomes its converted line, an empty or
// "#" line passes through, a bad line becomes "# Fehler in Zeile N: ..." and
// a message on `messages`.  Returns the number of bad lines.
std::uint64_t ConvertStream(const Conversion& c, const Source& in, const Sink& out, const Sink& messages,
                            const StreamOptions& options);

}  // namespace gkconv
