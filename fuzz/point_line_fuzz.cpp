// gkconv's point lines and stream converter on any input.
//
// The reading of a grid input (krass2bessel, gk2wgs84) without -c is
// compared with a plain reading of the documented rules: the first line
// that is neither empty nor a "#" line and holds no number among the fields
// of its own separator (the first of ";", TAB and "," it holds, else
// blanks) nor two numbers in a row under another separator is the header;
// the first line under which one of ";", TAB, ","
// and blanks (in this order) gives a run of three or more numbers settles
// that separator, and a run of more than three stops the input, as does
// another point (or none but more than three numbers) under a later
// separator; every line
// is split at that separator (quoted fields as CSV readers read them) and
// its fields are read as the input boxes read them, with "," as second
// decimal separator except in an English CSV; the first run of numbers is
// the point when it has three, ambiguous when it has more; a line without
// a point that has a field of digits grouped by thousands separators
// (3.477.000,00) says so, and such a field among the header's own fields
// makes it no header.  A row of nothing but ";", "," and blanks passes like
// an empty line.  Lines are read in the input's encoding: a byte-order mark
// or a first line beyond ASCII that is UTF-8 makes it UTF-8 (a later line
// that is not is a bad line), any other Windows-1252, read as UTF-8.  So the
// faster paths of the reader must agree with Numbers::TryBoxNumber.
//
// ConvertStream, fed the input in pieces of sizes taken from the input,
// with -c or without, for each conversion:
// - a stopped input writes nothing and one message;
// - otherwise one output line per input line, with the input's line ends,
//   behind the input's UTF-8 byte-order mark if it has one;
// - an empty or "#" line passes unchanged, the header unchanged or with the
//   names of the results as the reader's rules give them; a point line keeps
//   the text in front of and behind its values; any other line becomes
//   "# Fehler in Zeile N: ..." with its own number N, and a message; all in
//   the input's encoding;
// - the number of bad lines, of error lines and of messages agree;
// - the output does not depend on how the input arrives or on the number of
//   threads.
// Lines around the length limit (1 MiB) would make each run slow; they are
// covered by the tests of the converter and the reliability tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numbers/box_number.h"
#include "fuzz_support.h"
#include "pointfile/input_dialect.h"
#include "pointfile/point_reader.h"
#include "pointfile/classic_lines.h"
#include "pointfile/text_encoding.h"
#include "files/code_page.h"
#include "files/text_file.h"

namespace {

using Files::Utf8Bom;
using PointFile::LineKind;
using PointFile::Separator;

bool Blank(char c) { return c == ' ' || c == '\t'; }

constexpr Separator Order[] = {Separator::Semicolon, Separator::Tab, Separator::Comma, Separator::Blanks};

struct ModelField {
  std::string text;  // without quotes, "" read as one quote
  bool broken = false;
};

// Fields as a CSV reader splits them, written out without the cursor.
std::vector<ModelField> Split(std::string_view line, Separator s) {
  const char sep = static_cast<char>(s);
  std::vector<ModelField> fields;
  std::size_t i = 0;
  for (;;) {
    if (s == Separator::Blanks) {
      while (i < line.size() && Blank(line[i])) ++i;
      if (i == line.size()) return fields;
    }
    ModelField f;
    std::size_t q = i;
    if (s != Separator::Blanks) {
      while (q < line.size() && Blank(line[q]) && line[q] != sep) ++q;
    }
    if (q < line.size() && line[q] == '"') {
      std::size_t k = q + 1;
      bool closed = false;
      while (k < line.size()) {
        if (line[k] == '"') {
          if (k + 1 < line.size() && line[k + 1] == '"') {
            f.text += '"';
            k += 2;
            continue;
          }
          closed = true;
          ++k;
          break;
        }
        f.text += line[k++];
      }
      if (s != Separator::Blanks) {
        while (k < line.size() && Blank(line[k]) && line[k] != sep) ++k;
      }
      const bool atEnd = k == line.size() || (s == Separator::Blanks ? Blank(line[k]) : line[k] == sep);
      if (!closed || !atEnd) {
        f.broken = true;
        while (k < line.size() && !(s == Separator::Blanks ? Blank(line[k]) : line[k] == sep)) ++k;
      }
      i = k;
    } else {
      std::size_t k = i;
      while (k < line.size() && !(s == Separator::Blanks ? Blank(line[k]) : line[k] == sep)) ++k;
      f.text = std::string(line.substr(i, k - i));
      i = k;
    }
    fields.push_back(f);
    if (s != Separator::Blanks) {
      if (i >= line.size()) return fields;
      ++i;  // over the separator
    }
  }
}

// 0 a number, 6 an overflowing number, 13 anything else.
int NumberOf(const ModelField& f, Separator s, double& v) {
  if (f.broken) return 13;
  return Numbers::TryBoxNumber(f.text, s == Separator::Comma ? "" : ",", v);
}

struct ModelResult {
  LineKind kind = LineKind::NoPoint;
  double values[3] = {0, 0, 0};
};

// Digits in groups of three behind one to three: "." between the groups and
// a decimal comma behind them, or "," and a decimal point.
bool Grouped(std::string text) {
  while (!text.empty() && Blank(text.front())) text.erase(0, 1);
  while (!text.empty() && Blank(text.back())) text.pop_back();
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.erase(0, 1);
  const auto digits = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (const char group : {'.', ','}) {
    const char decimal = group == '.' ? ',' : '.';
    std::string whole = text;
    if (const std::size_t d = text.find(decimal); d != std::string::npos) {
      if (!digits(text.substr(d + 1))) continue;
      whole = text.substr(0, d);
    }
    std::vector<std::string> parts(1);
    for (const char c : whole) {
      if (c == group) {
        parts.emplace_back();
      } else {
        parts.back() += c;
      }
    }
    bool ok = parts.size() >= 2 && digits(parts[0]) && parts[0].size() <= 3;
    for (std::size_t i = 1; i < parts.size(); ++i) ok = ok && digits(parts[i]) && parts[i].size() == 3;
    if (ok) return true;
  }
  return false;
}

// Whether a field of the line split at s is no number but grouped digits.
bool AnyGrouped(std::string_view line, Separator s) {
  for (const ModelField& f : Split(line, s)) {
    double v;
    if (!f.broken && NumberOf(f, s, v) == 13 && Grouped(f.text)) return true;
  }
  return false;
}

ModelResult Read(std::string_view line, Separator s) {
  ModelResult r;
  int run = 0;
  bool overflow = false;
  for (const ModelField& f : Split(line, s)) {
    double v = 0;
    const int error = NumberOf(f, s, v);
    if (error == 13) {
      if (run >= 3) break;
      run = 0;
      overflow = false;
      continue;
    }
    if (error) overflow = true;
    if (run < 3) r.values[run] = v;
    if (++run == 4) break;
  }
  if (run == 3) r.kind = overflow ? LineKind::Overflow : LineKind::Point;
  if (run == 4) r.kind = LineKind::Ambiguous;
  if (r.kind == LineKind::NoPoint && AnyGrouped(line, s)) r.kind = LineKind::ThousandsSeparators;
  return r;
}

bool PassThrough(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && Blank(line[i])) ++i;
  return i == line.size() || line[i] == '#' || line.find_first_not_of(" \t;,") == std::string_view::npos;
}

// The model's view of a whole grid input without -c, line by line.
struct Model {
  bool firstSeen = false;
  std::optional<Separator> separator;
  bool stopped = false;

  ModelResult Line(std::string_view line) {
    if (PassThrough(line)) return {LineKind::PassThrough};
    if (!firstSeen) {
      firstSeen = true;
      Separator own = Separator::Blanks;
      for (const Separator s : Order) {
        if (s != Separator::Blanks && line.find(static_cast<char>(s)) != std::string_view::npos) {
          own = s;
          break;
        }
      }
      bool number = false;
      for (const Separator s : Order) {
        int run = 0;
        for (const ModelField& f : Split(line, s)) {
          double v;
          run = NumberOf(f, s, v) != 13 ? run + 1 : 0;
          number = number || (s == own ? run >= 1 : run >= 2);
        }
        number = number || (s == own && AnyGrouped(line, s));
      }
      if (!number) return {LineKind::PassThrough};  // the header
    }
    if (separator) return Read(line, *separator);
    std::optional<ModelResult> first;
    LineKind reason = LineKind::NoPoint;  // of a line without a point
    for (const Separator s : Order) {
      if (s != Separator::Blanks && line.find(static_cast<char>(s)) == std::string_view::npos) continue;
      const ModelResult r = Read(line, s);
      if (r.kind == LineKind::NoPoint) continue;
      if (r.kind == LineKind::ThousandsSeparators) {
        if (reason == LineKind::NoPoint) reason = r.kind;
        continue;
      }
      if (!first) {
        first = r;
        separator = s;
      } else if (r.kind != first->kind ||
                 (r.kind != LineKind::Ambiguous && !std::equal(r.values, r.values + 3, first->values))) {
        stopped = true;  // another point at another separator
      }
    }
    if (!first) return {reason};
    if (first->kind == LineKind::Ambiguous) stopped = true;
    return *first;
  }
};

struct Outcome {
  std::string out, messages;
  PointFile::StreamResult result;
};

Outcome Run(const PointFile::Conversion& c, const PointFile::ColumnChoice& columns, const std::string& input,
            const std::vector<std::size_t>& pieces, unsigned threads) {
  Outcome r;
  std::size_t pos = 0, next = 0;
  const PointFile::Source source = [&](char* buf, std::size_t n) {
    std::size_t k = pieces.empty() ? n : pieces[next++ % pieces.size()];
    k = std::min({k, n, input.size() - pos});
    std::copy_n(input.data() + pos, k, buf);
    pos += k;
    return k;
  };
  PointFile::StreamOptions options;
  options.threads = threads;
  options.name = "p.txt";
  options.columns = columns;
  const int error = fuzz::ErrorNumberOf(
      [&] {
        r.result = PointFile::ConvertStream(
            c, source, [&](std::string_view s) { r.out += s; }, [&](std::string_view s) { r.messages += s; }, options);
      },
      "ConvertStream");
  FUZZ_CHECK(error == 0, "ConvertStream raised " + std::to_string(error));
  return r;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    lines.push_back(text.substr(pos, nl - pos));
    pos = nl + 1;
  }
  return lines;
}

const Geodesy::ConversionKind* const Kinds[] = {&Geodesy::Krass2BesselKind, &Geodesy::WGS2GKKind, &Geodesy::GK2WGS84Kind};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  PointFile::Conversion c;
  c.kind = Kinds[mode % 3];
  c.full = (mode & 0x04) != 0;
  c.ownStrip = (mode & 0x08) != 0;
  if (!c.full) c.angles = static_cast<PointFile::AngleOutput>((mode >> 5) % 3);
  c.strip = static_cast<std::int16_t>(static_cast<std::int8_t>(in.Byte()));
  c.params = {591.28, 81.35, 396.39, 9.822, -1.477, 0.0736, 1.458};
  PointFile::ColumnChoice columns;
  if (mode & 0x10) {
    const std::uint8_t a = in.Byte(), b = in.Byte(), d = in.Byte();
    if (const auto choice = PointFile::ParseColumns(std::to_string(1 + a % 6) + "," + std::to_string(1 + b % 6) + "," +
                                                 std::to_string(1 + d % 6))) {
      columns = *choice;
    }
  }
  std::vector<std::size_t> pieces;
  for (int i = 0, n = in.Byte() % 4; i < n; ++i) pieces.push_back(1 + in.Byte() % 16);
  const std::uint8_t blockChoice = in.Byte(), blockOffset = in.Byte();
  const std::string input = in.Rest();
  // The same input read in other pieces, for the check that the result does
  // not depend on them.
  const std::vector<std::size_t> otherPieces = {std::size_t{1} + blockChoice % 64 + blockOffset % 3};

  // The reader's own view of the input, line by line, as the stream sees it.
  const bool marked = std::string_view(input).substr(0, Utf8Bom.size()) == Utf8Bom;
  const std::vector<std::string_view> lines = LinesOf(std::string_view(input).substr(marked ? Utf8Bom.size() : 0));
  // The input's encoding, settled before anything is written (the input
  // lies within the first megabyte), and each line as it is read.
  PointFile::TextEncoding encoding = marked ? PointFile::TextEncoding::Utf8 : PointFile::TextEncoding::Ascii;
  for (std::string_view line : lines) {
    if (encoding != PointFile::TextEncoding::Ascii) break;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > PointFile::MaxLineLength || PointFile::IsAscii(line)) continue;
    encoding = PointFile::IsUtf8(line) ? PointFile::TextEncoding::Utf8 : PointFile::TextEncoding::Other;
  }
  const bool windows1252 = encoding == PointFile::TextEncoding::Other;
  std::vector<std::string> readLines;
  std::vector<bool> notUtf8;
  for (std::string_view line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    notUtf8.push_back(encoding == PointFile::TextEncoding::Utf8 && !PointFile::IsUtf8(line));
    readLines.push_back(windows1252 ? Files::Cp1252ToUtf8(line) : std::string(line));
  }
  PointFile::InputDialect dialect(columns, c.kind->anglesIn);
  dialect.SetColumnNames(PointFile::ClassicColumnNames(*c.kind));
  Model model;
  std::vector<LineKind> kinds;
  std::vector<PointFile::PointFields> points;
  std::size_t headerLine = lines.size();  // none
  bool stopped = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = readLines[n];
    PointFile::PointFields p{};
    LineKind kind = LineKind::NoPoint;
    if (lines[n].size() - (!lines[n].empty() && lines[n].back() == '\r') > PointFile::MaxLineLength || notUtf8[n]) {
      kinds.push_back(kind);
      points.push_back(p);
      continue;
    }
    const bool headerBefore = dialect.Header().has_value();
    if (dialect.Decided()) {
      kind = PointFile::ReadPoint(line, dialect.Dialect(), p);
    } else if (dialect.Settle(line, kind, p) == PointFile::InputDialect::Outcome::Stop) {
      stopped = true;
    }
    if (!headerBefore && dialect.Header()) headerLine = n;
    if (!columns.given && !c.kind->anglesIn && !model.stopped) {
      const ModelResult m = model.Line(line);
      FUZZ_CHECK(model.stopped == stopped, fuzz::Shown(line) + ": the model stops " + std::to_string(model.stopped));
      if (!stopped) {
        FUZZ_CHECK(m.kind == kind, fuzz::Shown(line) + ": kind " + std::to_string(static_cast<int>(kind)) +
                                       " expected " + std::to_string(static_cast<int>(m.kind)));
        for (int i = 0; kind == LineKind::Point && i < 3; ++i) {
          FUZZ_CHECK(p.values[i] == m.values[i] && std::signbit(p.values[i]) == std::signbit(m.values[i]),
                     fuzz::Shown(line) + ": value " + std::to_string(i) + " " + fuzz::Shown(p.values[i]) +
                         " expected " + fuzz::Shown(m.values[i]));
        }
      }
    }
    if (stopped) break;
    if (kind == LineKind::Point) {
      for (int i = 0; i < 3; ++i) {
        FUZZ_CHECK(std::isfinite(p.values[i]), fuzz::Shown(line));
        FUZZ_CHECK(p.where[i].begin < p.where[i].end && p.where[i].end <= line.size(), fuzz::Shown(line));
      }
    }
    kinds.push_back(kind);
    points.push_back(p);
  }

  const Outcome a = Run(c, columns, input, pieces, 1);
  if (stopped) {
    FUZZ_CHECK(a.result.stopped && a.out.empty() && std::count(a.messages.begin(), a.messages.end(), '\n') == 1,
               "a stopped input wrote " + fuzz::Shown(a.out) + " " + fuzz::Shown(a.messages));
  } else {
    FUZZ_CHECK(!a.result.stopped, "stopped: " + a.messages);
    FUZZ_CHECK(std::string_view(a.out).substr(0, marked ? Utf8Bom.size() : 0) == (marked ? Utf8Bom : ""),
               "byte-order mark lost");
    const std::vector<std::string_view> out = LinesOf(std::string_view(a.out).substr(marked ? Utf8Bom.size() : 0));
    FUZZ_CHECK(out.size() == lines.size(), std::to_string(out.size()) + " output lines for " +
                                               std::to_string(lines.size()) + " input lines: " + fuzz::Shown(input));
    FUZZ_CHECK(a.out.size() == (marked ? Utf8Bom.size() : 0) || a.out.back() == '\n', "output ends without a line end");

    std::uint64_t errorLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string_view raw = lines[i], gotRaw = out[i];
      const bool cr = !raw.empty() && raw.back() == '\r';
      if (cr) {
        raw.remove_suffix(1);
        FUZZ_CHECK(!gotRaw.empty() && gotRaw.back() == '\r', "line end of line " + std::to_string(i + 1));
        gotRaw.remove_suffix(1);
      }
      // The output line as the line was read: in UTF-8.
      const std::string gotText = windows1252 ? Files::Cp1252ToUtf8(gotRaw) : std::string(gotRaw);
      const std::string_view line = readLines[i], got = gotText;
      const LineKind kind = kinds[i];
      // Empty and "#" lines pass unchanged (also one that reads like an
      // error line), the header with the names of the results where the
      // rules put them; every other line becomes its converted line or an
      // error line.
      if (kind == LineKind::PassThrough) {
        const std::string_view expected =
            i == headerLine && dialect.WrittenHeader() ? std::string_view(*dialect.WrittenHeader()) : line;
        FUZZ_CHECK(got == expected, "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) + " became " +
                                        fuzz::Shown(got));
        if (i != headerLine) FUZZ_CHECK(gotRaw == raw, "line " + std::to_string(i + 1) + " changed its bytes");
        continue;
      }
      const std::string errorHead = "# Fehler in Zeile " + std::to_string(i + 1) + ": ";
      if (got.substr(0, errorHead.size()) == errorHead) {
        ++errorLines;
        // Only a line longer than the limit is reported as one.
        const bool saysOverlong = got.find("Zeile länger als") != std::string_view::npos;
        FUZZ_CHECK(got.find("kein gültiges UTF-8") != std::string_view::npos || !notUtf8[i], fuzz::Shown(got));
        FUZZ_CHECK(saysOverlong == (raw.size() > PointFile::MaxLineLength),
                   "line " + std::to_string(i + 1) + " of " + std::to_string(line.size()) + " bytes: " + fuzz::Shown(got));
        continue;
      }
      FUZZ_CHECK(raw.size() <= PointFile::MaxLineLength, "overlong line " + std::to_string(i + 1) + " not reported");
      FUZZ_CHECK(!notUtf8[i], "line " + std::to_string(i + 1) + " is not UTF-8 but became " + fuzz::Shown(got));
      FUZZ_CHECK(kind == LineKind::Point, "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) +
                                              " is no point but became " + fuzz::Shown(got));
      const PointFile::PointFields& p = points[i];
      const std::size_t first = std::min({p.where[0].begin, p.where[1].begin, p.where[2].begin});
      const std::size_t last = std::max({p.where[0].end, p.where[1].end, p.where[2].end});
      const std::string_view before = line.substr(0, first), after = line.substr(last);
      FUZZ_CHECK(got.size() >= before.size() + after.size() && got.substr(0, before.size()) == before &&
                     got.substr(got.size() - after.size()) == after,
                 "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) + " became " + fuzz::Shown(got));
      const std::string_view values = got.substr(before.size(), got.size() - before.size() - after.size());
      FUZZ_CHECK(values.find("nan") == std::string_view::npos && values.find("inf") == std::string_view::npos,
                 fuzz::Shown(got));
    }
    FUZZ_CHECK(errorLines == a.result.bad, std::to_string(errorLines) + " error lines, " + std::to_string(a.result.bad) +
                                               " bad");
    FUZZ_CHECK(static_cast<std::uint64_t>(std::count(a.messages.begin(), a.messages.end(), '\n')) == a.result.bad,
               a.messages);
  }

  // The same result whatever the pieces and threads.
  const Outcome b = Run(c, columns, input, otherPieces, 2);
  FUZZ_CHECK(b.out == a.out && b.messages == a.messages && b.result.bad == a.result.bad &&
                 b.result.stopped == a.result.stopped,
             "output depends on how the input arrives: " + fuzz::Shown(a.out) + " vs " + fuzz::Shown(b.out));
  return 0;
}
