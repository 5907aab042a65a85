#include "pointfile/text_encoding.h"

#include <cstring>

#include "files/code_page.h"
#include "numbers/characters.h"

namespace PointFile {
namespace {

// The bytes above 127 among eight.
constexpr std::uint64_t HighBits = 0x8080808080808080ull;

// Where the first byte above 127 stands from `pos` on; text.size() for none.
// Eight bytes a step: the text of a point file is nearly all ASCII.
std::size_t NextBeyondAscii(std::string_view text, std::size_t pos) {
  for (; pos + 8 <= text.size(); pos += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    if (word & HighBits) break;
  }
  for (; pos < text.size(); ++pos) {
    if (static_cast<unsigned char>(text[pos]) > 127) return pos;
  }
  return text.size();
}

}  // namespace

bool IsAscii(std::string_view text) { return NextBeyondAscii(text, 0) == text.size(); }

bool IsUtf8(std::string_view text) {
  char32_t c;
  for (std::size_t pos = NextBeyondAscii(text, 0); pos < text.size(); pos = NextBeyondAscii(text, pos)) {
    if (!Files::DecodeUtf8(text, pos, c)) return false;
  }
  return true;
}

TextEncoding EncodingOf(std::string_view text) {
  if (IsAscii(text)) return TextEncoding::Ascii;
  return IsUtf8(text) ? TextEncoding::Utf8 : TextEncoding::Other;
}

std::optional<TextEncoding> ParseEncoding(std::string_view text) {
  if (Numbers::SameNameIgnoringCase(text, "utf8") || Numbers::SameNameIgnoringCase(text, "utf-8")) {
    return TextEncoding::Utf8;
  }
  if (Numbers::SameNameIgnoringCase(text, "cp1252") || Numbers::SameNameIgnoringCase(text, "windows-1252")) {
    return TextEncoding::Other;
  }
  return std::nullopt;
}

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Other:
      return "Windows-1252";
    case TextEncoding::Ascii:
      break;
  }
  return "ASCII";
}

std::string NotUtf8Reason(SettledBy by, std::uint64_t settledAt) {
  if (by == SettledBy::Option) return "kein gültiges UTF-8 (--encoding utf8)";
  std::string why;
  switch (by) {
    case SettledBy::ByteOrderMark:
      why = "sie beginnt mit der UTF-8-Markierung";
      break;
    case SettledBy::Line:
      why = "Zeile " + std::to_string(settledAt) + " ist UTF-8";
      break;
    default:
      why = "in Zeile " + std::to_string(settledAt) + " steht schon Text von gkconv in UTF-8";
      break;
  }
  return "kein gültiges UTF-8, die Eingabe wird aber als UTF-8 gelesen (" + why +
         "); ist sie ganz in Windows-1252, --encoding cp1252 angeben";
}

}  // namespace PointFile
