#include "pointfile/utmref_lines.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "official/official_error.h"
#include "official/utmref.h"

namespace PointFile {

namespace {

constexpr std::size_t kMaxZoneDigits = 2;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return !s.empty();
}

bool ReadsAsUtmref(std::string_view text) {
  try {
    Official::ReadUtmref(text);
    return true;
  } catch (const Official::Error&) {
    return false;
  }
}

// A number as a height: decimal point or comma, a sign.
std::optional<double> Number(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  if (s.empty() || s.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
  double value = 0.0;
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(first, s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// A word of a blank-separated line.
struct Word {
  std::size_t begin, end;
  std::string_view text;
};

std::vector<Word> Words(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t begin = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > begin) words.push_back({begin, i, line.substr(begin, i - begin)});
  }
  return words;
}

// Whether a word starts with the zone number and the latitude band: "32U…".
bool StartsWithZone(std::string_view w) {
  std::size_t digits = 0;
  while (digits < w.size() && IsDigit(w[digits])) ++digits;
  return digits >= 1 && digits <= kMaxZoneDigits && digits < w.size() && IsLetter(w[digits]);
}

// The words of a blank-separated UTMREF from word `first` on: how many
// belong to it, by its parts (zone and band, square, digits); 0 for none.
std::size_t UtmrefWords(const std::vector<Word>& words, std::size_t first) {
  std::string_view w = words[first].text;
  std::size_t used = 1;
  std::size_t zone = 0;
  while (IsDigit(w[zone])) ++zone;
  std::string_view rest = w.substr(zone + 1);  // behind the band letter
  // The square: in the same word, or the next word.
  if (rest.empty()) {
    if (first + used >= words.size()) return 0;
    rest = words[first + used++].text;
  }
  if (rest.size() < 2 || !IsLetter(rest[0]) || !IsLetter(rest[1])) return 0;
  rest.remove_prefix(2);
  if (!rest.empty()) return AllDigits(rest) && rest.size() % 2 == 0 ? used : 0;
  // The digits: one word with both halves, or two of equal length; none at all.
  if (first + used >= words.size() || !AllDigits(words[first + used].text)) return used;
  const std::string_view east = words[first + used].text;
  const bool pair = first + used + 1 < words.size() && AllDigits(words[first + used + 1].text) &&
                    words[first + used + 1].text.size() == east.size();
  if (pair) return used + 2;
  return east.size() % 2 == 0 ? used + 1 : 0;
}

std::optional<UtmrefField> FindInWords(std::string_view line) {
  const std::vector<Word> words = Words(line);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!StartsWithZone(words[i].text)) continue;
    const std::size_t n = UtmrefWords(words, i);
    if (n == 0) continue;
    UtmrefField f;
    f.begin = words[i].begin;
    f.end = words[i + n - 1].end;
    f.text = std::string(line.substr(f.begin, f.end - f.begin));
    if (!ReadsAsUtmref(f.text)) continue;
    if (i + n < words.size()) f.height = Number(words[i + n].text);
    return f;
  }
  return std::nullopt;
}

std::optional<UtmrefField> FindInFields(std::string_view line, char separator) {
  std::size_t begin = 0;
  while (begin <= line.size()) {
    std::size_t end = line.find(separator, begin);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view field = line.substr(begin, end - begin);
    if (!field.empty() && ReadsAsUtmref(field)) {
      UtmrefField f{begin, end, std::string(field), std::nullopt};
      if (end < line.size()) {
        std::size_t next = line.find(separator, end + 1);
        if (next == std::string_view::npos) next = line.size();
        std::string_view h = line.substr(end + 1, next - end - 1);
        while (!h.empty() && h.front() == ' ') h.remove_prefix(1);
        while (!h.empty() && h.back() == ' ') h.remove_suffix(1);
        f.height = Number(h);
      }
      return f;
    }
    begin = end + 1;
  }
  return std::nullopt;
}

}  // namespace

Separator UtmrefSeparator(std::string_view line) {
  if (line.find(';') != std::string_view::npos) return Separator::Semicolon;
  if (line.find('\t') != std::string_view::npos) return Separator::Tab;
  if (line.find(',') != std::string_view::npos) return Separator::Comma;
  return Separator::Blanks;
}

std::optional<UtmrefField> FindUtmref(std::string_view line, Separator separator) {
  if (separator == Separator::Blanks) return FindInWords(line);
  return FindInFields(line, static_cast<char>(separator));
}

}  // namespace PointFile
