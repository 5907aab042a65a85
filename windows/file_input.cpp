#include "windows/file_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Windows {
namespace {

// The start of a file that is looked at: enough for a spreadsheet's first
// rows, little enough to be read at once.
constexpr std::size_t LookedAtBytes = 1 << 16;

std::string Quoted(const std::string& path) { return "„" + path + "“"; }

}  // namespace

std::string ReadErrorText(int error) {
  const std::error_code ec(error, std::generic_category());
  if (ec == std::errc::no_such_file_or_directory) return "die Datei gibt es nicht (mehr)";
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
    return "keine Leseberechtigung";
  }
  if (ec == std::errc::is_a_directory) return "das ist ein Ordner";
  if (ec == std::errc::io_error) return "Ein-/Ausgabefehler";
  return "Fehler " + std::to_string(error);
}

std::optional<std::string> InputFileProblem(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Quoted(path) + " ist ein Ordner, keine Datei.";
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "Die Datei " + Quoted(path) + " kann nicht geöffnet werden (" + ReadErrorText(errno) + ").";
  std::string start(LookedAtBytes, '\0');
  start.resize(std::fread(start.data(), 1, start.size(), f));
  const bool failed = std::ferror(f) != 0;
  const int error = errno;
  std::fclose(f);
  if (failed) return "Die Datei " + Quoted(path) + " kann nicht gelesen werden (" + ReadErrorText(error) + ").";
  if (start.empty()) return "Die Datei " + Quoted(path) + " ist leer: es gibt nichts umzurechnen.";
  const std::string_view s(start);
  if (s.starts_with("\xFF\xFE") || s.starts_with("\xFE\xFF")) {
    return "Die Datei " + Quoted(path) +
           " ist in UTF-16 gespeichert (in der Tabellenkalkulation „Unicode-Text“). Bitte als „CSV UTF-8“ "
           "oder „Text (Tabstopp-getrennt)“ speichern und dann öffnen.";
  }
  if (s.find('\0') != std::string_view::npos) {
    return "Die Datei " + Quoted(path) + " ist keine Textdatei (sie enthält Binärdaten) und wird nicht umgerechnet.";
  }
  return std::nullopt;
}

namespace {

// Finds line `number` in the blocks `read` gives, keeping at most maxBytes of it.
template <class Read>
std::optional<std::string> FindLine(Read read, std::uint64_t number, std::size_t maxBytes) {
  std::string block(1 << 16, '\0');
  std::uint64_t line = 1;
  std::string text;
  bool reached = false;  // a byte of the line, or its line end, was read
  for (std::size_t n; (n = read(block.data(), block.size())) > 0;) {
    for (std::size_t i = 0; i < n; ++i) {
      if (line == number) {
        reached = true;
        if (block[i] == '\n') {
          if (!text.empty() && text.back() == '\r') text.pop_back();
          return text;
        }
        if (text.size() < maxBytes) text += block[i];
      } else if (block[i] == '\n') {
        ++line;
      }
    }
  }
  if (!reached) return std::nullopt;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace

std::optional<std::string> LineOfFile(const std::string& path, std::uint64_t number, std::size_t maxBytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::optional<std::string> line =
      FindLine([f](char* buffer, std::size_t size) { return std::fread(buffer, 1, size, f); }, number, maxBytes);
  std::fclose(f);
  return line;
}

std::optional<std::string> LineOfText(const std::string& text, std::uint64_t number, std::size_t maxBytes) {
  std::size_t at = 0;
  return FindLine(
      [&text, &at](char* buffer, std::size_t size) {
        const std::size_t n = std::min(size, text.size() - at);
        std::memcpy(buffer, text.data() + at, n);
        at += n;
        return n;
      },
      number, maxBytes);
}

}  // namespace Windows
