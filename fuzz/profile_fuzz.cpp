// The profile file reader and writer on any file content.
//
// The input is a key to write (section, key and value chosen by the first
// bytes) and the file content (the rest).  Properties:
// - ProfileRead never raises, whatever the content, and returns at most 511
//   characters; ReadShiftParams never raises and gives finite values: for
//   each key the number its value reads as (LeadingNumber's, to the last
//   bit), or the built-in value with the key and text listed as a problem;
// - ProfileWrite succeeds, and afterwards ProfileRead returns the written
//   value;
// - every other line stays byte for byte: the new file is the old one with
//   only the key's line replaced, or with the new lines (a line end for a
//   last line without one, a section header, the key line) inserted at one
//   place;
// - the value of every other key of the file reads the same as before;
// - no temporary file is left beside the file.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "numbers/number_text.h"
#include "settings/profile_file.h"
#include "settings/shift_settings.h"

namespace {

constexpr const char* Sections[] = {"GPS", "gps", "Other", "a b", "", "GPS2"};
constexpr const char* Keys[] = {"dx", "DX", "rotz", "dm", "x", "a b", "ke;y"};

std::string Name(fuzz::Input& in, const char* const* list, std::size_t n) {
  const std::uint8_t b = in.Byte();
  if (b < 200) return list[b % n];
  // A name of its own: letters, digits and the characters names may hold.
  std::string s;
  const std::size_t len = 1 + in.Byte() % 6;
  static const char chars[] = "abcXYZ019_.-";
  for (std::size_t i = 0; i < len; ++i) s += chars[in.Byte() % (sizeof chars - 1)];
  return s;
}

// A value as the writer stores and the reader gives back: no line break, no
// blanks, tabs or CR at either end, at most 511 characters.
std::string Value(fuzz::Input& in) {
  std::string v = in.Text(600);
  std::string out;
  for (const char c : v) {
    if (c != '\r' && c != '\n') out += c;
  }
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!out.empty() && blank(out.front())) out.erase(0, 1);
  while (!out.empty() && blank(out.back())) out.pop_back();
  if (out.size() > Settings::ProfileValueMax) out.resize(Settings::ProfileValueMax);
  while (!out.empty() && blank(out.back())) out.pop_back();
  return out;
}

// Section and key names that the old content holds (a sample), for the
// check that their values are untouched.
std::vector<std::pair<std::string, std::string>> NamesIn(const std::string& content) {
  std::vector<std::pair<std::string, std::string>> names;
  std::string section;
  std::size_t pos = 0;
  while (pos < content.size() && names.size() < 24) {
    std::size_t nl = content.find('\n', pos);
    if (nl == std::string::npos) nl = content.size();
    std::string line = content.substr(pos, nl - pos);
    pos = nl + 1;
    const auto trim = [](std::string s) {
      const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
      while (!s.empty() && blank(s.front())) s.erase(0, 1);
      while (!s.empty() && blank(s.back())) s.pop_back();
      return s;
    };
    line = trim(line);
    if (!line.empty() && line[0] == '[') {
      section = trim(line.substr(1, line.find(']') == std::string::npos ? std::string::npos : line.find(']') - 1));
    } else if (const std::size_t eq = line.find('='); eq != std::string::npos && line[0] != ';') {
      const std::string key = trim(line.substr(0, eq));
      if (key.find_first_of("\r\n") == std::string::npos && section.find_first_of("\r\n") == std::string::npos) {
        names.emplace_back(section, key);
      }
    }
  }
  return names;
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::string section = Name(in, Sections, std::size(Sections));
  const std::string key = Name(in, Keys, std::size(Keys));
  const std::string value = Value(in);
  const bool fileExists = in.Byte() % 8 != 0;
  const std::string content = in.Rest();
  const std::string before = fileExists ? content : std::string();

  const std::filesystem::path folder = fuzz::ScratchFolder();
  const std::filesystem::path file = folder / "GPS.ini";
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (fileExists) fuzz::PutFile(file, before);
  const std::string path = file.string();
  const std::string ctx = "[" + section + "] " + key + "=" + fuzz::Shown(value) + " into " +
                          (fileExists ? fuzz::Shown(before) : std::string("no file"));

  // Reading raises nothing.
  const auto names = NamesIn(before);
  std::vector<std::string> oldValues;
  for (const auto& name : names) {
    const std::string &s = name.first, &k = name.second;
    std::string v;
    FUZZ_CHECK(fuzz::ErrorNumberOf([&] { v = Settings::ProfileRead(path, s, k, "\x01"); }, ctx) == 0, ctx);
    FUZZ_CHECK(v.size() <= Settings::ProfileValueMax, ctx);
    oldValues.push_back(v);
  }
  Settings::ShiftParamsReading reading;
  const int loadError = fuzz::ErrorNumberOf([&] { reading = Settings::ReadShiftParams(path); }, ctx);
  FUZZ_CHECK(loadError == 0, ctx + " load error " + std::to_string(loadError));
  std::size_t listed = 0;
  for (const auto& k : Settings::ShiftKeys) {
    const double value = reading.params.*k.field;
    FUZZ_CHECK(std::isfinite(value), ctx);
    const std::string text = Settings::ProfileRead(path, Settings::IniSection, k.key, k.defaultText);
    if (listed < reading.problems.size() && reading.problems[listed].key == k.key) {
      FUZZ_CHECK(reading.problems[listed].text == text, ctx + " " + k.key);
      FUZZ_CHECK(value == Numbers::LeadingNumber(k.defaultText), ctx + " " + k.key);
      ++listed;
    } else {
      const double leading = Numbers::LeadingNumber(text);
      FUZZ_CHECK(std::memcmp(&value, &leading, sizeof value) == 0, ctx + " " + k.key + " " + fuzz::Shown(text));
    }
  }
  FUZZ_CHECK(listed == reading.problems.size(), ctx);

  // Writing keeps every other line.
  const int writeError = fuzz::ErrorNumberOf([&] { Settings::ProfileWrite(path, section, key, value); }, ctx);
  FUZZ_CHECK(writeError == 0, ctx + " write error " + std::to_string(writeError));
  const std::string after = fuzz::GetFile(file);
  FUZZ_CHECK(fuzz::EntriesIn(folder) == 1, ctx + ": a temporary file was left behind");

  std::string read;
  FUZZ_CHECK(fuzz::ErrorNumberOf([&] { read = Settings::ProfileRead(path, section, key, "\x01"); }, ctx) == 0, ctx);
  FUZZ_CHECK(read == value, ctx + " reads back " + fuzz::Shown(read) + "; file " + fuzz::Shown(after));

  // Common head and tail of the old and new bytes; what lies between them
  // in the old file is at most part of one line (the key's), and in the new
  // file it holds the key's line.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const std::string removed = before.substr(head, before.size() - head - tail);
  const std::string inserted = after.substr(head, after.size() - head - tail);
  const std::string detail = ctx + "\nremoved " + fuzz::Shown(removed) + "\ninserted " + fuzz::Shown(inserted);
  FUZZ_CHECK(removed.find('\n') == std::string::npos, detail);
  if (!removed.empty()) {
    // Inside the key's old line only.
    const std::size_t lineStart = before.rfind('\n', head == 0 ? 0 : head - 1);
    const std::size_t from = (lineStart == std::string::npos || head == 0) ? 0 : lineStart + 1;
    std::size_t to = before.find('\n', head);
    if (to == std::string::npos) to = before.size();
    std::string oldLine = before.substr(from, to - from);
    if (!oldLine.empty() && oldLine.back() == '\r') oldLine.pop_back();
    const std::size_t eq = oldLine.find('=');
    FUZZ_CHECK(eq != std::string::npos, detail);
    std::string oldKey = oldLine.substr(0, eq);
    // blanks, tabs and CR around a name are not part of it
    while (!oldKey.empty() && (oldKey.front() == ' ' || oldKey.front() == '\t' || oldKey.front() == '\r')) {
      oldKey.erase(0, 1);
    }
    while (!oldKey.empty() && (oldKey.back() == ' ' || oldKey.back() == '\t' || oldKey.back() == '\r')) oldKey.pop_back();
    FUZZ_CHECK(SameName(oldKey, key), detail + "\nold line " + fuzz::Shown(oldLine));
  }
  const std::string entry = key + "=" + value;
  FUZZ_CHECK(inserted.size() <= entry.size() + section.size() + 8, detail);

  // Every other key reads as before.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto& [s, k] = names[i];
    if (SameName(s, section) && SameName(k, key)) continue;
    const std::string now = Settings::ProfileRead(path, s, k, "\x01");
    FUZZ_CHECK(now == oldValues[i], detail + "\n[" + s + "] " + k + " was " + fuzz::Shown(oldValues[i]) +
                                        " now " + fuzz::Shown(now));
  }
  return 0;
}
