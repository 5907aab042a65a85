// gkconv's line reader and stream converter on any input.
//
// FindPoint on each line is compared with a plain reading of the documented
// rules (fields split at ";" with decimal comma when the line holds one,
// else at blanks and TABs with decimal comma, else at "," with decimal
// point; the first three consecutive fields that the input boxes' reading
// accepts), so that faster paths in the reader must agree with
// Dialog::TryBoxNumber.
//
// ConvertStream, fed the input in pieces of sizes taken from the input:
// - gives one output line per input line, with the input's line ends;
// - an empty or "#" line passes unchanged; a point line keeps the text
//   before and behind its three numbers; any other line becomes
//   "# Fehler in Zeile N: ..." with its own number N, and a message;
// - the number of bad lines, of error lines and of messages agree;
// - the output does not depend on how the input arrives or on the number of
//   threads.
// Lines around the length limit (1 MiB) would make each run slow; they are
// covered by the tests of the converter and the reliability tests.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "box_number.h"
#include "fuzz_support.h"
#include "point_line.h"
#include "stream_convert.h"

namespace {

using gkconv::LineKind;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

struct ModelResult {
  LineKind kind = LineKind::NoPoint;
  double values[3] = {0, 0, 0};
  std::size_t begin = 0, end = 0;
};

// The fields of a line: [begin, end) pairs.
std::vector<std::pair<std::size_t, std::size_t>> Split(std::string_view line, char sep) {
  std::vector<std::pair<std::size_t, std::size_t>> fields;
  if (sep == ' ') {
    std::size_t i = 0;
    for (;;) {
      while (i < line.size() && Blank(line[i])) ++i;
      if (i == line.size()) return fields;
      const std::size_t b = i;
      while (i < line.size() && !Blank(line[i])) ++i;
      fields.emplace_back(b, i);
    }
  }
  std::size_t b = 0;
  for (;;) {
    const std::size_t s = line.find(sep, b);
    if (s == std::string_view::npos) {
      fields.emplace_back(b, line.size());
      return fields;
    }
    fields.emplace_back(b, s);
    b = s + 1;
  }
}

ModelResult Scan(std::string_view line, char sep, std::string_view decimal) {
  ModelResult r;
  int run = 0;
  bool overflow = false;
  std::size_t firstBegin = 0;
  for (const auto& [b, e] : Split(line, sep)) {
    double v = 0;
    const int error = Dialog::TryBoxNumber(line.substr(b, e - b), decimal, v);
    if (error == Geoid::ErrTypeMismatch) {
      run = 0;
      overflow = false;
      continue;
    }
    if (error) overflow = true;
    if (run == 0) firstBegin = b;
    r.values[run] = v;
    if (++run == 3) {
      r.kind = overflow ? LineKind::Overflow : LineKind::Point;
      r.begin = firstBegin;
      r.end = e;
      return r;
    }
  }
  return r;
}

ModelResult Model(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && Blank(line[first])) ++first;
  if (first == line.size() || line[first] == '#') return {LineKind::PassThrough};
  if (line.find(';') != std::string_view::npos) return Scan(line, ';', ",");
  const ModelResult byBlanks = Scan(line, ' ', ",");
  if (byBlanks.kind != LineKind::NoPoint || line.find(',') == std::string_view::npos) return byBlanks;
  return Scan(line, ',', "");
}

void CheckLine(std::string_view line) {
  gkconv::PointFields p{};
  LineKind kind = LineKind::NoPoint;
  const int error = fuzz::ErrorNumberOf([&] { kind = gkconv::FindPoint(line, p); }, fuzz::Shown(line));
  FUZZ_CHECK(error == 0, "FindPoint raised " + std::to_string(error) + " for " + fuzz::Shown(line));
  const ModelResult m = Model(line);
  FUZZ_CHECK(kind == m.kind, fuzz::Shown(line) + ": kind " + std::to_string(static_cast<int>(kind)) + " expected " +
                                 std::to_string(static_cast<int>(m.kind)));
  if (kind != LineKind::Point) return;
  FUZZ_CHECK(p.begin == m.begin && p.end == m.end && p.begin < p.end && p.end <= line.size(),
             fuzz::Shown(line) + ": fields " + std::to_string(p.begin) + ".." + std::to_string(p.end) + " expected " +
                 std::to_string(m.begin) + ".." + std::to_string(m.end));
  for (int i = 0; i < 3; ++i) {
    FUZZ_CHECK(std::isfinite(p.values[i]), fuzz::Shown(line));
    FUZZ_CHECK(p.values[i] == m.values[i] && std::signbit(p.values[i]) == std::signbit(m.values[i]),
               fuzz::Shown(line) + ": value " + std::to_string(i) + " " + fuzz::Shown(p.values[i]) + " expected " +
                   fuzz::Shown(m.values[i]));
  }
}

struct Outcome {
  std::string out, messages;
  std::uint64_t bad = 0;
};

Outcome Run(const gkconv::Conversion& c, const std::string& input, const std::vector<std::size_t>& pieces,
            unsigned threads) {
  Outcome r;
  std::size_t pos = 0, next = 0;
  const gkconv::Source source = [&](char* buf, std::size_t n) {
    std::size_t k = pieces.empty() ? n : pieces[next++ % pieces.size()];
    k = std::min({k, n, input.size() - pos});
    std::copy_n(input.data() + pos, k, buf);
    pos += k;
    return k;
  };
  gkconv::StreamOptions options;
  options.threads = threads;
  options.name = "p.txt";
  const int error = fuzz::ErrorNumberOf(
      [&] {
        r.bad = gkconv::ConvertStream(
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  gkconv::Conversion c;
  static constexpr const Geoid::ConversionKind* kinds[] = {&Geoid::Krass2BesselKind, &Geoid::WGS2GKKind,
                                                          &Geoid::GK2WGS84Kind};
  c.kind = kinds[mode % 3];
  c.full = (mode & 0x04) != 0;
  c.ownStrip = (mode & 0x08) != 0;
  c.strip = static_cast<std::int16_t>(static_cast<std::int8_t>(in.Byte()));
  c.params = {591.28, 81.35, 396.39, 9.822, -1.477, 0.0736, 1.458};
  std::vector<std::size_t> pieces;
  for (int i = 0, n = in.Byte() % 4; i < n; ++i) pieces.push_back(1 + in.Byte() % 16);
  const std::uint8_t blockChoice = in.Byte(), blockOffset = in.Byte();
  const std::string input = in.Rest();
  // The same input read in other pieces, for the check that the result does
  // not depend on them.
  const std::vector<std::size_t> otherPieces = {std::size_t{1} + blockChoice % 64 + blockOffset % 3};

  const std::vector<std::string_view> lines = LinesOf(input);
  for (std::string_view line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CheckLine(line);
  }

  const Outcome a = Run(c, input, pieces, 1);
  const std::vector<std::string_view> out = LinesOf(a.out);
  FUZZ_CHECK(out.size() == lines.size(), std::to_string(out.size()) + " output lines for " +
                                             std::to_string(lines.size()) + " input lines: " + fuzz::Shown(input));
  FUZZ_CHECK(a.out.empty() || a.out.back() == '\n', "output ends without a line end");

  std::uint64_t errorLines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i], got = out[i];
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) {
      line.remove_suffix(1);
      FUZZ_CHECK(!got.empty() && got.back() == '\r', "line end of line " + std::to_string(i + 1));
      got.remove_suffix(1);
    }
    // Empty and "#" lines pass unchanged (also one that reads like an error
    // line); every other line becomes its converted line or an error line.
    gkconv::PointFields p{};
    const LineKind kind = line.size() <= gkconv::MaxLineLength ? gkconv::FindPoint(line, p) : LineKind::NoPoint;
    if (kind == LineKind::PassThrough) {
      FUZZ_CHECK(got == line, "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) + " became " + fuzz::Shown(got));
      continue;
    }
    const std::string errorHead = "# Fehler in Zeile " + std::to_string(i + 1) + ": ";
    if (got.substr(0, errorHead.size()) == errorHead) {
      ++errorLines;
      // Only a line longer than the limit is reported as one.
      const bool saysOverlong = got.find("Zeile länger als") != std::string_view::npos;
      FUZZ_CHECK(saysOverlong == (line.size() > gkconv::MaxLineLength),
                 "line " + std::to_string(i + 1) + " of " + std::to_string(line.size()) + " bytes: " +
                     fuzz::Shown(got));
      continue;
    }
    FUZZ_CHECK(line.size() <= gkconv::MaxLineLength, "overlong line " + std::to_string(i + 1) + " not reported");
    FUZZ_CHECK(kind == LineKind::Point, "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) +
                                            " is no point but became " + fuzz::Shown(got));
    const std::string_view before = line.substr(0, p.begin), after = line.substr(p.end);
    FUZZ_CHECK(got.size() >= before.size() + after.size() && got.substr(0, before.size()) == before &&
                   got.substr(got.size() - after.size()) == after,
               "line " + std::to_string(i + 1) + " " + fuzz::Shown(line) + " became " + fuzz::Shown(got));
    const std::string_view numbers = got.substr(before.size(), got.size() - before.size() - after.size());
    FUZZ_CHECK(numbers.find("nan") == std::string_view::npos && numbers.find("inf") == std::string_view::npos,
               fuzz::Shown(got));
  }
  FUZZ_CHECK(errorLines == a.bad, std::to_string(errorLines) + " error lines, " + std::to_string(a.bad) + " bad");
  FUZZ_CHECK(static_cast<std::uint64_t>(std::count(a.messages.begin(), a.messages.end(), '\n')) == a.bad, a.messages);

  // The same result whatever the pieces and threads.
  const Outcome b = Run(c, input, otherPieces, 2);
  FUZZ_CHECK(b.out == a.out && b.messages == a.messages && b.bad == a.bad,
             "output depends on how the input arrives: " + fuzz::Shown(a.out) + " vs " + fuzz::Shown(b.out));
  return 0;
}
