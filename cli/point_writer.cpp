#include "point_writer.h"

#include <algorithm>

namespace gkconv {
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

}  // namespace

void AppendPointLine(std::string& out, std::string_view line, const PointFields& point, const PointDialect& d,
                     const Conversion& c, const std::array<double, 3>& results) {
  const bool csv = d.separator == Separator::Semicolon || d.separator == Separator::Comma;
  const char separator = static_cast<char>(d.separator);
  char texts[3][MaxResultText];
  std::string_view text[3];
  for (int i = 0; i < 3; ++i) {
    const bool bare = csv || point.where[i].quoted;
    text[i] = WriteResult(c, i, results[i], bare, csv ? d.decimalMark : '.', texts[i]);
  }
  // Only the angle texts hold quotes; no text holds the separator (a
  // decimal comma goes with ";"), but a CSV writer would quote it.
  const bool mayQuote = csv && c.angles != AngleOutput::Degrees;
  const auto appendValue = [&](int i) {
    const bool quote = point.where[i].quoted ||
                       (mayQuote && (text[i].find('"') != std::string_view::npos ||
                                     text[i].find(separator) != std::string_view::npos));
    if (quote) {
      AppendQuoted(out, text[i]);
    } else {
      out += text[i];
    }
  };

  if (d.separator == Separator::Blanks && point.sideBySide) {
    out.append(line.substr(0, point.where[0].begin));
    if (!point.where[0].quoted && !point.where[1].quoted && !point.where[2].quoted) {
      // The common case: the three texts joined by TAB, appended at once.
      char joined[3 * (MaxResultText + 1)];
      char* q = joined;
      for (int i = 0; i < 3; ++i) {
        if (i) *q++ = '\t';
        q = std::copy(text[i].begin(), text[i].end(), q);
      }
      out.append(joined, static_cast<std::size_t>(q - joined));
    } else {
      for (int i = 0; i < 3; ++i) {
        if (i) out += '\t';
        appendValue(i);
      }
    }
    out.append(line.substr(point.where[2].end));
    return;
  }
  // Each value in its own place.
  int order[3] = {0, 1, 2};
  if (!(point.where[0].begin < point.where[1].begin && point.where[1].begin < point.where[2].begin)) {
    std::sort(order, order + 3, [&](int a, int b) { return point.where[a].begin < point.where[b].begin; });
  }
  std::size_t pos = 0;
  for (const int i : order) {
    out.append(line.substr(pos, point.where[i].begin - pos));
    appendValue(i);
    pos = point.where[i].end;
  }
  out.append(line.substr(pos));
}

}  // namespace gkconv
