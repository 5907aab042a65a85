#include "stream_convert.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "error.h"
#include "point_line.h"

namespace gkconv {
namespace {

constexpr std::size_t ChunkTarget = 1 << 20;  // bytes of whole lines per chunk
constexpr std::size_t ReadBlock = 1 << 18;

// Whole lines of the input and where they stand.
struct Chunk {
  std::string text;                   // complete lines; the last may lack its line end
  std::uint64_t firstLine = 1;        // number of the first line in the input
  std::vector<std::uint64_t> overlong;  // numbers of lines that were too long (text holds an empty line)
};

struct Converted {
  std::string out;
  std::string messages;
  std::uint64_t bad = 0;
};

std::uint64_t CountLines(std::string_view text) {
  std::uint64_t n = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
  if (!text.empty() && text.back() != '\n') ++n;
  return n;
}

// Cuts the input into chunks of whole lines.
class Chunker {
 public:
  explicit Chunker(const Source& in) : in_(in), block_(ReadBlock, '\0') {}

  // False when the input is used up and nothing is left.
  bool Next(Chunk& chunk) {
    chunk.text.clear();
    chunk.overlong.clear();
    chunk.firstLine = nextLine_;
    while (chunk.text.size() < ChunkTarget && !eof_) {
      const std::size_t n = in_(block_.data(), block_.size());
      if (n == 0) {
        eof_ = true;
        break;
      }
      std::string_view data(block_.data(), n);
      if (skipping_) {
        const std::size_t nl = data.find('\n');
        if (nl == std::string_view::npos) continue;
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
      if (pending > MaxLineLength) {
        // A line without end in sight: note it, keep an empty line in its
        // place and drop its bytes up to the next line end.
        chunk.overlong.push_back(chunk.firstLine + CountLines(chunk.text));
        chunk.text += '\n';
        carry_.clear();
        skipping_ = true;
      }
    }
    if (eof_ && !carry_.empty()) {
      chunk.text += carry_;
      carry_.clear();
    }
    nextLine_ = chunk.firstLine + CountLines(chunk.text);
    return !chunk.text.empty();
  }

  bool AtEnd() const { return eof_ && carry_.empty(); }

 private:
  const Source& in_;
  std::string block_;
  std::string carry_;
  bool eof_ = false;
  bool skipping_ = false;
  std::uint64_t nextLine_ = 1;
};

void AppendNumber(std::string& s, std::uint64_t n) { s += std::to_string(n); }

// Converts the lines of one chunk.
void ConvertChunk(const Conversion& c, const Geoid::PreparedShift& shift, const Chunk& chunk,
                  const std::string& name, Converted& r) {
  r.out.reserve(chunk.text.size() + chunk.text.size() / 2);
  std::string_view text = chunk.text;
  std::uint64_t lineNo = chunk.firstLine;
  auto overlong = chunk.overlong.begin();
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    std::string_view lineEnd = "\n";
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      lineEnd = "\r\n";
    }

    const std::size_t mark = r.out.size();
    std::string reason;
    const bool cutShort = overlong != chunk.overlong.end() && *overlong == lineNo;
    if (cutShort) ++overlong;
    if (cutShort || line.size() > MaxLineLength) {
      reason = "Zeile länger als " + std::to_string(MaxLineLength) + " Zeichen";
    } else {
      PointFields p;
      switch (FindPoint(line, p)) {
        case LineKind::PassThrough:
          r.out += line;
          break;
        case LineKind::NoPoint:
          reason = "keine drei Zahlen gefunden";
          break;
        case LineKind::Overflow:
          reason = "Zahl außerhalb des Wertebereichs (Überlauf)";
          break;
        case LineKind::Point:
          if (p.begin != 0) r.out.append(line.substr(0, p.begin));
          try {
            AppendConverted(c, shift, p.values, r.out);
            if (p.end != line.size()) r.out.append(line.substr(p.end));
          } catch (const Geoid::Error& e) {
            reason = e.Description() + " (Fehler " + std::to_string(e.Number()) + ")";
          }
          break;
      }
    }
    if (!reason.empty()) {
      r.out.resize(mark);
      r.out += "# Fehler in Zeile ";
      AppendNumber(r.out, lineNo);
      r.out += ": ";
      r.out += reason;
      r.messages += "gkconv: ";
      if (!name.empty()) r.messages += name + ", ";
      r.messages += "Zeile ";
      AppendNumber(r.messages, lineNo);
      r.messages += ": " + reason + "\n";
      ++r.bad;
    }
    if (lineEnd.size() == 1) {
      r.out += '\n';
    } else {
      r.out += lineEnd;
    }
    ++lineNo;
  }
}

}  // namespace

std::uint64_t ConvertStream(const Conversion& c, const Source& in, const Sink& out, const Sink& messages,
                            const StreamOptions& options) {
  Chunker chunker(in);
  const Geoid::PreparedShift shift = Geoid::Prepare(c.params);
  std::uint64_t bad = 0;

  // A chunk and its output.  The buffers are used again for later chunks, so
  // that after the first few chunks nothing more is allocated and the memory
  // stays the same however long the input is.
  struct Work {
    Chunk chunk;
    Converted result;
  };
  std::vector<std::unique_ptr<Work>> spare;
  const auto take = [&spare] {
    if (spare.empty()) return std::make_unique<Work>();
    std::unique_ptr<Work> w = std::move(spare.back());
    spare.pop_back();
    return w;
  };
  const auto convert = [&c, &shift, &options](Work& w) {
    w.result.out.clear();
    w.result.messages.clear();
    w.result.bad = 0;
    ConvertChunk(c, shift, w.chunk, options.name, w.result);
  };
  const auto emit = [&](std::unique_ptr<Work> w) {
    if (!w->result.messages.empty()) messages(w->result.messages);
    out(w->result.out);
    bad += w->result.bad;
    spare.push_back(std::move(w));
  };

  std::unique_ptr<Work> first = take();
  if (!chunker.Next(first->chunk)) return 0;
  if (chunker.AtEnd() || options.threads <= 1) {
    // Small input or one thread: convert here.
    std::unique_ptr<Work> w = std::move(first);
    for (;;) {
      convert(*w);
      emit(std::move(w));
      w = take();
      if (!chunker.Next(w->chunk)) break;
    }
    return bad;
  }

  // Large input: up to `threads` chunks convert at once while this thread
  // reads the next and writes the finished ones in order.
  std::deque<std::future<std::unique_ptr<Work>>> pending;
  const auto launch = [&](std::unique_ptr<Work> w) {
    pending.push_back(std::async(std::launch::async, [&convert, w = std::move(w)]() mutable {
      convert(*w);
      return std::move(w);
    }));
  };
  launch(std::move(first));
  for (;;) {
    std::unique_ptr<Work> w = take();
    const bool more = chunker.Next(w->chunk);
    if (more) {
      launch(std::move(w));
    } else {
      spare.push_back(std::move(w));
    }
    while (!pending.empty() && (!more || pending.size() > options.threads)) {
      emit(pending.front().get());
      pending.pop_front();
    }
    if (!more) break;
  }
  return bad;
}

}  // namespace gkconv
