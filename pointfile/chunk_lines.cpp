#include "pointfile/chunk_lines.h"

#include <span>

#include "pointfile/bad_lines.h"

namespace PointFile {
namespace {

// The conversion of one chunk, batch by batch.
class ChunkConversion {
 public:
  ChunkConversion(LineConverter& converter, const Chunk& chunk, const std::string& name, InputDialect& dialect,
                  Batch& batch, Converted& r)
      : converter_(converter),
        name_(name),
        dialect_(dialect),
        batch_(batch),
        r_(r),
        text_(chunk.text),
        lineNo_(chunk.firstLine),
        overlong_(chunk.overlong.begin()),
        overlongEnd_(chunk.overlong.end()) {}

  void Run() {
    r_.out.reserve(text_.size() + text_.size() / 2);
    while (!text_.empty()) {
      std::size_t count = 0, pointCount = 0;
      if (!ReadBatch(count, pointCount)) return;
      converter_.Prepare(std::span(points_.data(), pointCount));
      for (std::size_t i = 0; i < count; ++i, ++lineNo_) WriteLine(batch_[i]);
    }
  }

 private:
  // Reads the lines of the next batch and gathers their points; false when
  // the input stops (r_ then holds the one message).
  bool ReadBatch(std::size_t& count, std::size_t& pointCount) {
    for (; count < BatchLines && !text_.empty(); ++count) {
      BatchLine& b = batch_[count];
      b.line = CutLine(text_, b.crLf);
      b.reason.clear();
      const std::uint64_t n = lineNo_ + count;
      if (CutShort(n) || b.line.size() > MaxLineLength) {
        b.reason = OverlongReason();
        continue;
      }
      if (!ReadLine(b, n)) return false;
      if (b.kind == LineKind::Point) {
        points_[pointCount++] = &b.point;
      } else if (b.kind != LineKind::PassThrough) {
        b.reason = ReasonOf(b.kind, b.point, dialect_);  // as the rules stand at this line
      }
    }
    return true;
  }

  // Whether line n was too long and is held as an empty line.
  bool CutShort(std::uint64_t n) {
    if (overlong_ == overlongEnd_ || *overlong_ != n) return false;
    ++overlong_;
    return true;
  }

  // Reads line n with the rules, or settles them on it; false when the
  // input stops there.
  bool ReadLine(BatchLine& b, std::uint64_t n) {
    if (dialect_.Decided()) {
      b.kind = ReadPoint(b.line, dialect_.Dialect(), b.point);
      return true;
    }
    b.point = PointFields();
    if (dialect_.Settle(b.line, b.kind, b.point) != InputDialect::Outcome::Stop) return true;
    r_.out.clear();
    r_.messages.clear();
    AppendMessageHead(r_.messages, name_, n);
    r_.messages += dialect_.StopMessage() + "\n";
    r_.stopped = true;
    return false;
  }

  // Writes the line lineNo_: passed through, converted, or an error line
  // and its message.
  void WriteLine(BatchLine& b) {
    const std::size_t mark = r_.out.size();
    if (b.reason.empty()) {
      if (b.kind == LineKind::PassThrough) {
        r_.out += b.line;
      } else {
        converter_.NextLine(lineNo_);
        if (!converter_.Append(r_.out, b.line, b.point, dialect_.Dialect(), b.reason) && b.reason.empty()) {
          b.reason = "nicht umrechenbar";
        } else if (b.reason.empty() && converter_.TakeHint(hint_)) {
          AppendMessageHead(r_.messages, name_, lineNo_);
          r_.messages += "Hinweis: " + hint_ + "\n";
        }
      }
    }
    if (!b.reason.empty()) {
      r_.out.resize(mark);
      AppendErrorLine(r_.out, lineNo_, b.reason);
      AppendMessageHead(r_.messages, name_, lineNo_);
      r_.messages += b.reason + "\n";
      ++r_.bad;
    }
    if (b.crLf) {
      r_.out += "\r\n";
    } else {
      r_.out += '\n';
    }
  }

  LineConverter& converter_;
  const std::string& name_;
  InputDialect& dialect_;
  Batch& batch_;
  Converted& r_;
  std::string_view text_;  // the lines not read yet
  std::uint64_t lineNo_;   // the number of the next line to write
  std::vector<std::uint64_t>::const_iterator overlong_, overlongEnd_;
  std::array<const PointFields*, BatchLines> points_;
  std::string hint_;  // of the line written last
};

}  // namespace

void Converted::Clear() {
  out.clear();
  messages.clear();
  notes.clear();
  bad = 0;
  stopped = false;
}

void ConvertChunk(LineConverter& converter, const Chunk& chunk, const std::string& name, InputDialect& dialect,
                  Batch& batch, Converted& r) {
  ChunkConversion(converter, chunk, name, dialect, batch, r).Run();
}

bool SettleOn(InputDialect& rules, std::string_view text) {
  LineKind kind;
  PointFields p;
  bool crLf;
  while (!text.empty() && !rules.Decided()) {
    const std::string_view line = CutLine(text, crLf);
    if (line.size() > MaxLineLength) continue;  // a bad line
    if (rules.Settle(line, kind, p) == InputDialect::Outcome::Stop) return false;
  }
  return rules.Decided();
}

}  // namespace PointFile
