#include "pointfile/preview.h"

#include <algorithm>

#include "files/code_page.h"
#include "files/text_file.h"
#include "pointfile/bad_lines.h"
#include "pointfile/chunk_lines.h"
#include "pointfile/chunker.h"

namespace PointFile {
namespace {

// The lines of the input up to maxLines, with the rules they settle.
class PreviewReader {
 public:
  PreviewReader(PointShape shape, const PreviewOptions& options)
      : options_(options), dialect_(options.columns, shape, options.separator) {
    dialect_.SetColumnNames(options.names);
    if (options.encoding) Settled(*options.encoding, SettledBy::Option, 0);
  }

  // The byte-order mark settles UTF-8.
  void ByteOrderMark() {
    if (encoding_ == TextEncoding::Ascii) Settled(TextEncoding::Utf8, SettledBy::ByteOrderMark, 0);
  }

  // Takes the lines of a chunk; false when enough lines are read.  The
  // chunk's first line beyond ASCII settles the encoding as a conversion
  // settles it where the conversion's own texts do not come first (within
  // the first megabyte).
  bool Take(const Chunk& chunk, Preview& p) {
    std::uint64_t first = 0;
    if (encoding_ == TextEncoding::Ascii) {
      const FirstBeyondAscii f = FindFirstBeyondAscii(chunk);
      if (f.line != 0 && chunk.firstLine == 1 && f.offset < LookAhead) first = f.line;
    }
    std::string_view text = chunk.text;
    std::uint64_t n = chunk.firstLine;
    for (; !text.empty() && p.lines.size() < options_.maxLines; ++n) {
      bool crLf;
      const std::string_view line = CutLine(text, crLf);
      if (n == 1) p.crLf = crLf;
      if (n == first) Settled(IsUtf8(line) ? TextEncoding::Utf8 : TextEncoding::Other, SettledBy::Line, n);
      PreviewLine& l = p.lines.emplace_back();
      l.number = n;
      l.text = encoding_ == TextEncoding::Other && !IsAscii(line) ? Files::Cp1252ToUtf8(line) : std::string(line);
      const bool overlong = std::find(chunk.overlong.begin(), chunk.overlong.end(), n) != chunk.overlong.end();
      if (overlong || line.size() > MaxLineLength) {
        l.kind = LineKind::NoPoint;
        l.reason = OverlongReason();
      } else if (encoding_ == TextEncoding::Utf8 && !IsUtf8(line)) {
        l.kind = LineKind::NoPoint;
        l.reason = NotUtf8Reason(settledBy_, settledAt_);
        l.text = Files::Cp1252ToUtf8(line);  // shown as well as it goes
      } else if (!p.stopped) {
        Read(l, p);
      }
    }
    if (first != 0 && encoding_ == TextEncoding::Ascii) {
      // Beyond the lines listed.
      Settled(FindFirstBeyondAscii(chunk).utf8 ? TextEncoding::Utf8 : TextEncoding::Other, SettledBy::Line, first);
    }
    return p.lines.size() < options_.maxLines;
  }

  // The rules as the lines left them, and each line's fields.
  void Finish(Preview& p) const {
    p.decided = dialect_.Decided();
    p.dialect = dialect_.Dialect();
    p.header = dialect_.Header();
    p.writtenHeader = dialect_.WrittenHeader();
    p.encoding = encoding_;
    for (PreviewLine& l : p.lines) l.fields = FieldTexts(l.text, SeparatorOf(l.text));
    if (p.header) p.headerFields = FieldTexts(*p.header, SeparatorOf(*p.header));
  }

 private:
  // Reads a line as a conversion reads it, or settles the rules on it.
  void Read(PreviewLine& l, Preview& p) {
    if (dialect_.Decided()) {
      l.kind = ReadPoint(l.text, dialect_.Dialect(), l.point);
    } else {
      const bool headerBefore = dialect_.Header().has_value();
      const InputDialect::Outcome outcome = dialect_.Settle(l.text, l.kind, l.point);
      l.header = !headerBefore && dialect_.Header().has_value();
      if (outcome == InputDialect::Outcome::Stop) return Stop(l, p);
    }
    if (l.kind != LineKind::Point && l.kind != LineKind::PassThrough) l.reason = ReasonOf(l.kind, l.point, dialect_);
  }

  void Stop(PreviewLine& l, Preview& p) const {
    p.stopped = true;
    p.stopLine = l.number;
    AppendMessageHead(p.stopMessage, options_.name, l.number);
    p.stopMessage += dialect_.StopMessage();
    p.choice = dialect_.StopChoiceNeeded();
    p.suggestedColumns = dialect_.SuggestedColumns();
    l.kind = LineKind::Ambiguous;
    l.reason = dialect_.StopMessage();
  }

  // The separator a line's fields are shown split at.
  Separator SeparatorOf(std::string_view line) const {
    if (dialect_.Decided()) return dialect_.Dialect().separator;
    if (options_.separator) return *options_.separator;
    return OwnSeparator(line);
  }

  void Settled(TextEncoding encoding, SettledBy by, std::uint64_t at) {
    encoding_ = encoding;
    settledBy_ = by;
    settledAt_ = at;
  }

  const PreviewOptions& options_;
  InputDialect dialect_;
  TextEncoding encoding_ = TextEncoding::Ascii;
  SettledBy settledBy_ = SettledBy::Nothing;
  std::uint64_t settledAt_ = 0;
};

}  // namespace

Preview ReadPreview(const Source& in, PointShape shape, const PreviewOptions& options) {
  Preview p;
  Chunker chunker(in);
  PreviewReader reader(shape, options);
  Chunk chunk;
  for (bool first = true; chunker.Next(chunk); first = false) {
    if (first && std::string_view(chunk.text).starts_with(Files::Utf8Bom)) {
      chunk.text.erase(0, Files::Utf8Bom.size());
      p.byteOrderMark = true;
      reader.ByteOrderMark();
    }
    if (!reader.Take(chunk, p)) break;
  }
  reader.Finish(p);
  return p;
}

}  // namespace PointFile
