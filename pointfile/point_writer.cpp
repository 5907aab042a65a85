#include "pointfile/point_writer.h"

#include <algorithm>

#include "numbers/format_fixed.h"

namespace PointFile {
namespace {

// Appends a text in quotes, a quote inside doubled.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

bool IsCsv(const PointDialect& d) { return d.separator == Separator::Semicolon || d.separator == Separator::Comma; }

}  // namespace

bool BareTexts(const PointDialect& d, const ValueField& where) { return SpreadsheetTexts(d) || where.quoted; }

void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const std::array<std::string_view, 3>& texts, int count, bool mayQuote) {
  const char separator = static_cast<char>(d.separator);
  // Only the angle texts hold quotes; no text holds the separator (a
  // decimal comma goes with ";"), but a CSV writer would quote it.
  mayQuote = mayQuote && IsCsv(d);
  const auto& where = point.where;
  const auto appendValue = [&](int i) {
    if (i >= count) {
      out.append(line.substr(where[i].begin, where[i].end - where[i].begin));  // as it was written
      return;
    }
    const std::string_view text = texts[static_cast<std::size_t>(i)];
    const bool quote = where[i].quoted || (mayQuote && (text.find('"') != std::string_view::npos ||
                                                        text.find(separator) != std::string_view::npos));
    if (quote) {
      AppendQuoted(out, text);
    } else {
      out += text;
    }
  };
  const int values = point.count;
  const int last = values - 1;

  if (d.separator == Separator::Blanks && point.sideBySide) {
    out.append(line.substr(0, where[0].begin));
    for (int i = 0; i < values; ++i) {
      if (i) out += '\t';
      appendValue(i);
    }
    out.append(line.substr(where[last].end));
    return;
  }
  // Each value in its own place.
  int order[3] = {0, 1, 2};
  for (int k = 1; k < values; ++k) {  // by place in the line
    for (int j = k; j > 0 && where[order[j]].begin < where[order[j - 1]].begin; --j) std::swap(order[j], order[j - 1]);
  }
  std::size_t pos = 0;
  for (int k = 0; k < values; ++k) {
    const int i = order[k];
    out.append(line.substr(pos, where[i].begin - pos));
    appendValue(i);
    pos = where[i].end;
  }
  out.append(line.substr(pos));
}

void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const Conversion& c, const std::array<double, 3>& results) {
  const auto& where = point.where;
  if (d.separator == Separator::Blanks && point.sideBySide && point.count == 3 && !where[0].quoted &&
      !where[1].quoted && !where[2].quoted) {
    // The common line: the three texts written side by side, joined by
    // TAB, and appended at once in place of the values (as below, without
    // the copies of each text).  A windows' text there is written as it
    // is, with its padding.
    char joined[3 * (MaxResultText + 1)];
    char* q = joined;
    for (int i = 0; i < 3; ++i) {
      if (i) *q++ = '\t';
      const double value = results[static_cast<std::size_t>(i)];
      if (WindowsText(c, i)) {
        const Geodesy::TextFormat f = c.kind->results[static_cast<std::size_t>(i)];
        q = WriteWindowsText(q, value, f);
      } else {
        q += WriteResult(c, i, value, false, '.', q).size();
      }
    }
    if (where[0].begin != 0) out.append(line.substr(0, where[0].begin));
    out.append(joined, static_cast<std::size_t>(q - joined));
    if (where[2].end != line.size()) out.append(line.substr(where[2].end));
    return;
  }
  const char decimalMark = DecimalMarkFor(d);
  char buffers[3][MaxResultText];
  std::array<std::string_view, 3> texts;
  for (int i = 0; i < 3; ++i) {
    texts[static_cast<std::size_t>(i)] =
        WriteResult(c, i, results[static_cast<std::size_t>(i)], BareTexts(d, point.where[i]), decimalMark, buffers[i]);
  }
  AppendPointLine(out, line, point, d, texts, 3, c.angles != AngleOutput::Degrees);
}

}  // namespace PointFile
