#include "pointfile/chunk_lines.h"

#include <span>

#include "files/code_page.h"

#include "pointfile/bad_lines.h"

namespace PointFile {
namespace {

// The conversion of one chunk, batch by batch.
class ChunkConversion {
 public:
  ChunkConversion(LineConverter& converter, const Chunk& chunk, const ChunkSettings& settings, InputDialect& dialect,
                  Batch& batch, Converted& r)
      : converter_(converter),
        name_(*settings.name),
        plan_(settings.encoding),
        writtenHeader_(settings.writtenHeader),
        dialect_(dialect),
        batch_(batch),
        r_(r),
        text_(chunk.text),
        lineNo_(chunk.firstLine),
        overlong_(chunk.overlong.begin()),
        overlongEnd_(chunk.overlong.end()) {
    encoding_ = plan_.settled;
    r_.settledBy = plan_.by;
    r_.settledAt = plan_.settledAt;
    // Lines that may be read as UTF-8 are checked one by one only where the
    // chunk is not UTF-8 as a whole.
    chunkUtf8_ = chunk.ascii || plan_.settled == TextEncoding::Other || IsUtf8(chunk.text);
  }

  void Run() {
    r_.out.reserve(text_.size() + text_.size() / 2);
    while (!text_.empty()) {
      std::size_t count = 0, pointCount = 0;
      if (!ReadBatch(count, pointCount)) return;
      converter_.Prepare(std::span(points_.data(), pointCount));
      for (std::size_t i = 0; i < count; ++i, ++lineNo_) WriteLine(batch_[i]);
    }
    r_.encoding = encoding_;
  }

 private:
  // Reads the lines of the next batch and gathers their points; false when
  // the input stops (r_ then holds the one message).  A batch ends in front
  // of the input's first line beyond ASCII, so that the texts written in
  // front of it are known when it is read.
  bool ReadBatch(std::size_t& count, std::size_t& pointCount) {
    for (; count < BatchLines && !text_.empty(); ++count) {
      const std::uint64_t n = lineNo_ + count;
      if (encoding_ == TextEncoding::Ascii && n == plan_.firstBeyondAscii) {
        if (count > 0) break;
        Settled(plan_.firstIsUtf8 ? TextEncoding::Utf8 : TextEncoding::Other, SettledBy::Line, n);
      }
      BatchLine& b = batch_[count];
      b.line = CutLine(text_, b.crLf);
      b.reason.clear();
      b.header = false;
      if (CutShort(n) || b.line.size() > MaxLineLength) {
        b.reason = OverlongReason();
        continue;
      }
      if (!InEncoding(b)) continue;
      if (!ReadLine(b, n)) return false;
      if (b.kind == LineKind::Point) {
        points_[pointCount++] = &b.point;
      } else if (b.kind != LineKind::PassThrough) {
        b.reason = ReasonOf(b.kind, b.point, dialect_);  // as the rules stand at this line
      }
    }
    return true;
  }

  // The line in UTF-8 where the input is Windows-1252; false (a bad line)
  // for a line that is not UTF-8 in an input read as UTF-8.
  bool InEncoding(BatchLine& b) {
    if (encoding_ == TextEncoding::Other) {
      if (!IsAscii(b.line)) {
        b.utf8 = Files::Cp1252ToUtf8(b.line);
        b.line = b.utf8;
      }
    } else if (!chunkUtf8_ && encoding_ == TextEncoding::Utf8 && !IsUtf8(b.line)) {
      b.reason = NotUtf8Reason(r_.settledBy, r_.settledAt);
      return false;
    }
    return true;
  }

  void Settled(TextEncoding encoding, SettledBy by, std::uint64_t at) {
    encoding_ = encoding;
    r_.settledBy = by;
    r_.settledAt = at;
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
    const bool headerBefore = dialect_.Header().has_value();
    const InputDialect::Outcome outcome = dialect_.Settle(b.line, b.kind, b.point);
    b.header = !headerBefore && dialect_.Header().has_value();
    if (outcome != InputDialect::Outcome::Stop) return true;
    r_.out.clear();
    r_.messages.clear();
    AppendMessageHead(r_.messages, name_, n);
    r_.messages += dialect_.StopMessage() + "\n";
    r_.stopped = true;
    return false;
  }

  // Writes the line lineNo_: passed through, converted, or an error line
  // and its message; in the input's encoding.
  void WriteLine(BatchLine& b) {
    const std::size_t mark = r_.out.size();
    bool ownText = false;  // a text of the converter's own is written
    if (b.reason.empty()) {
      if (b.kind == LineKind::PassThrough) {
        if (b.header && writtenHeader_ && *writtenHeader_) {
          r_.out += **writtenHeader_;
          ownText = **writtenHeader_ != b.line;
        } else {
          r_.out += b.line;
        }
      } else {
        converter_.NextLine(lineNo_);
        if (!converter_.Append(r_.out, b.line, b.point, dialect_.Dialect(), b.reason) && b.reason.empty()) {
          b.reason = "nicht umrechenbar";
        } else {
          ownText = b.reason.empty() && plan_.pointTextsBeyondAscii;
          if (b.reason.empty() && converter_.TakeHint(hint_)) {
            AppendMessageHead(r_.messages, name_, lineNo_);
            r_.messages += "Hinweis: " + hint_ + "\n";
          }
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
    if (encoding_ == TextEncoding::Other) {
      ToWindows1252(mark);
    } else if (encoding_ == TextEncoding::Ascii && (ownText || !b.reason.empty()) &&
               !IsAscii(std::string_view(r_.out).substr(mark))) {
      // Nothing in front settled the encoding: the converter's own text
      // beyond ASCII, written in UTF-8, does.
      Settled(TextEncoding::Utf8, SettledBy::OwnText, lineNo_);
    }
    if (b.crLf) {
      r_.out += "\r\n";
    } else {
      r_.out += '\n';
    }
  }

  // The output from `mark` on, written in UTF-8, in Windows-1252.
  void ToWindows1252(std::size_t mark) {
    const std::string_view written = std::string_view(r_.out).substr(mark);
    if (IsAscii(written)) return;
    const std::string bytes = Files::Utf8ToCp1252(written);
    r_.out.resize(mark);
    r_.out += bytes;
  }

  LineConverter& converter_;
  const std::string& name_;
  const ChunkEncoding& plan_;
  const std::optional<std::string>* writtenHeader_;
  InputDialect& dialect_;
  Batch& batch_;
  Converted& r_;
  std::string_view text_;  // the lines not read yet
  std::uint64_t lineNo_;   // the number of the next line to write
  std::vector<std::uint64_t>::const_iterator overlong_, overlongEnd_;
  std::array<const PointFields*, BatchLines> points_;
  std::string hint_;  // of the line written last
  TextEncoding encoding_ = TextEncoding::Ascii;  // of the lines from here on
  bool chunkUtf8_ = true;                        // the chunk is well-formed UTF-8
};

}  // namespace

void Converted::Clear() {
  out.clear();
  messages.clear();
  notes.clear();
  bad = 0;
  stopped = false;
  encoding = TextEncoding::Ascii;
  settledBy = SettledBy::Nothing;
  settledAt = 0;
}

void ConvertChunk(LineConverter& converter, const Chunk& chunk, const ChunkSettings& settings, InputDialect& dialect,
                  Batch& batch, Converted& r) {
  ChunkConversion(converter, chunk, settings, dialect, batch, r).Run();
}

bool SettleOn(InputDialect& rules, std::string_view text, const ChunkEncoding& encoding) {
  LineKind kind;
  PointFields p;
  bool crLf;
  std::string utf8;
  const std::size_t size = text.size();
  for (std::uint64_t n = 1; !text.empty() && !rules.Decided() && size - text.size() < LookAhead; ++n) {
    if (encoding.settled == TextEncoding::Ascii && n == encoding.firstBeyondAscii) return false;
    std::string_view line = CutLine(text, crLf);
    if (line.size() > MaxLineLength) continue;  // a bad line
    if (encoding.settled == TextEncoding::Other && !IsAscii(line)) {
      utf8 = Files::Cp1252ToUtf8(line);
      line = utf8;
    } else if (encoding.settled == TextEncoding::Utf8 && !IsUtf8(line)) {
      continue;  // a bad line
    }
    if (rules.Settle(line, kind, p) == InputDialect::Outcome::Stop) return false;
  }
  return rules.Decided();
}

FirstBeyondAscii FindFirstBeyondAscii(const Chunk& chunk) {
  FirstBeyondAscii first;
  if (chunk.ascii) return first;
  const std::string_view text = chunk.text;
  std::size_t begin = 0;  // of the line searched
  for (;;) {
    std::size_t at = begin;
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 128) ++at;
    if (at == text.size()) return first;
    const std::size_t lineEnd = text.rfind('\n', at);  // of the line in front
    const std::size_t lineStart = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    std::string_view rest = text.substr(lineStart);
    bool crLf;
    const std::string_view line = CutLine(rest, crLf);
    begin = text.size() - rest.size();
    if (line.size() > MaxLineLength) continue;  // a bad line, whatever its bytes
    first.line = chunk.firstLine + CountLines(text.substr(0, lineStart));
    first.offset = lineStart;
    first.utf8 = IsUtf8(line);
    return first;
  }
}

}  // namespace PointFile
