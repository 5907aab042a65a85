// Cutting an input into chunks of whole lines of about a megabyte, so that
// the memory of a conversion does not grow with its input and chunks can
// be converted in parallel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pointfile/stream_io.h"

namespace PointFile {

// Longest line taken as a line; a longer one is reported and skipped.
inline constexpr std::size_t MaxLineLength = 1 << 20;

// Whole lines of the input and where they stand.
struct Chunk {
  std::string text;                     // complete lines; the last may lack its line end
  std::uint64_t firstLine = 1;          // number of the first line in the input
  std::uint64_t lineCount = 0;          // lines in text
  std::vector<std::uint64_t> overlong;  // numbers of lines that were too long (text holds an empty line)
  std::uint64_t endByte = 0;            // bytes of the input read up to the end of this chunk
  bool ascii = true;                    // text holds no byte above 127
};

// The number of lines of a text (a last line without its line end counts).
std::uint64_t CountLines(std::string_view text);
// The same, and whether the text holds no byte above 127.
std::uint64_t CountLines(std::string_view text, bool& ascii);

class Chunker {
 public:
  explicit Chunker(const Source& in);

  // The next chunk; false when the input is used up and nothing is left.
  bool Next(Chunk& chunk);

  bool AtEnd() const { return eof_ && carry_.empty(); }

 private:
  // Reads one block and moves its whole lines into the chunk; false at
  // the end of the input.
  bool ReadBlock(Chunk& chunk);
  // A line without end in sight: noted, an empty line kept in its place,
  // and its bytes dropped up to the next line end.
  void CutOverlong(Chunk& chunk);

  const Source& in_;
  std::string block_;
  std::string carry_;  // the start of a line whose end has not been read
  bool eof_ = false;
  bool skipping_ = false;  // dropping the rest of an overlong line
  std::uint64_t nextLine_ = 1;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace PointFile
