#include "pointfile/chunker.h"

#include <algorithm>

namespace PointFile {
namespace {

constexpr std::size_t ChunkTarget = 1 << 20;  // bytes of whole lines per chunk
constexpr std::size_t ReadBlockSize = 1 << 18;

}  // namespace

std::uint64_t CountLines(std::string_view text, bool& ascii) {
  // Counted in blocks of at most 255 bytes with a byte-wide count, which
  // the compiler turns into vector instructions; the bytes above 127 are
  // gathered on the way.
  std::uint64_t n = 0;
  unsigned char high = 0;
  const auto* const p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t stop = std::min(text.size(), i + 255);
    unsigned char block = 0;
    for (; i < stop; ++i) {
      block += p[i] == '\n';
      high |= p[i];
    }
    n += block;
  }
  if (!text.empty() && text.back() != '\n') ++n;
  ascii = high < 0x80;
  return n;
}

std::uint64_t CountLines(std::string_view text) {
  bool ascii;
  return CountLines(text, ascii);
}

Chunker::Chunker(const Source& in) : in_(in), block_(ReadBlockSize, '\0') {}

bool Chunker::Next(Chunk& chunk) {
  chunk.text.clear();
  chunk.overlong.clear();
  chunk.firstLine = nextLine_;
  while (chunk.text.size() < ChunkTarget && !eof_ && ReadBlock(chunk)) {
  }
  if (eof_ && !carry_.empty()) {
    chunk.text += carry_;
    carry_.clear();
  }
  chunk.lineCount = CountLines(chunk.text, chunk.ascii);
  nextLine_ = chunk.firstLine + chunk.lineCount;
  chunk.endByte = bytesRead_ - carry_.size();
  return !chunk.text.empty();
}

bool Chunker::ReadBlock(Chunk& chunk) {
  const std::size_t n = in_(block_.data(), block_.size());
  if (n == 0) {
    eof_ = true;
    return false;
  }
  bytesRead_ += n;
  std::string_view data(block_.data(), n);
  if (skipping_) {
    const std::size_t nl = data.find('\n');
    if (nl == std::string_view::npos) return true;
    skipping_ = false;
    data.remove_prefix(nl + 1);
  }
  carry_.append(data);
  const std::size_t last = carry_.rfind('\n');
  if (last != std::string::npos) {
    chunk.text.append(carry_, 0, last + 1);
    carry_.erase(0, last + 1);
  }
  // A CR at the end may be the first half of the line end.
  const std::size_t pending = carry_.size() - (!carry_.empty() && carry_.back() == '\r' ? 1 : 0);
  if (pending > MaxLineLength) CutOverlong(chunk);
  return true;
}

void Chunker::CutOverlong(Chunk& chunk) {
  chunk.overlong.push_back(chunk.firstLine + CountLines(chunk.text));
  chunk.text += '\n';
  carry_.clear();
  skipping_ = true;
}

}  // namespace PointFile
