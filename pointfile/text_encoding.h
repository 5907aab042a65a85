// The encoding of an input's text.  A point file written on Linux is UTF-8;
// one that a German spreadsheet saves as "CSV" is Windows-1252.  Each input
// is read in its own encoding and written back in it: its header names are
// compared with the names of -c (UTF-8, from the command line) in UTF-8, and
// the texts the converter writes itself (a renamed header, error lines, the
// degree sign of an angle) are written in the input's encoding.
//
// The rule that settles it (a reader never guesses; gkconv and the windows
// alike):
// - --encoding names it for the whole input.
// - Otherwise a UTF-8 byte-order mark at the start settles UTF-8, and
//   without one the first line that holds a byte above 127 settles it:
//   UTF-8 when that line is well-formed UTF-8, Windows-1252 when it is not
//   (a word like "Höhe" in Windows-1252 never is).  Lines of ASCII read
//   the same in both, so an input of ASCII only stays unsettled and the
//   converter's own texts in it are UTF-8.
// - Nothing is written before the reader has looked a megabyte ahead
//   (LookAhead): when that line starts within it, the input's every line
//   and text is in the settled encoding.  Further on, a text of the
//   converter's own beyond ASCII that is written in front of that line (in
//   UTF-8) settles UTF-8 first.
// - In Windows-1252 every byte is a character; in an input settled as
//   UTF-8, a later line that is not well-formed UTF-8 is a bad line whose
//   message names --encoding cp1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PointFile {

// The encoding of a text or of an input, from the plainest on.
enum class TextEncoding {
  Ascii,  // no byte above 127: the same in both (an input: not settled yet)
  Utf8,   // well-formed UTF-8
  Other,  // not UTF-8: read and written as Windows-1252
};

// How far ahead of its first output the reader has read an input for
// certain: every line that starts within these bytes (of lines, the
// byte-order mark not counted).
inline constexpr std::size_t LookAhead = 1 << 20;

// The encoding of a text: Ascii, Utf8 when it is well-formed UTF-8 with
// other characters, else Other.
TextEncoding EncodingOf(std::string_view text);

// Whether the text holds no byte above 127.
bool IsAscii(std::string_view text);

// Whether the text is well-formed UTF-8 (ASCII included).
bool IsUtf8(std::string_view text);

// The text of --encoding: utf8 (utf-8) or cp1252 (windows-1252), any case.
std::optional<TextEncoding> ParseEncoding(std::string_view text);

// Its name in messages and in the window: "UTF-8", "Windows-1252", "ASCII".
const char* EncodingName(TextEncoding encoding);

// The reason of a line that is not UTF-8 in an input settled as UTF-8, by
// what settled it.
enum class SettledBy {
  Nothing,        // not settled yet
  Option,         // --encoding
  ByteOrderMark,  // the UTF-8 mark at the start
  Line,           // the input's first line beyond ASCII (settledAt)
  OwnText,        // a text of the converter's own beyond ASCII (settledAt)
};
std::string NotUtf8Reason(SettledBy by, std::uint64_t settledAt);

// How the lines of one chunk of an input are read: the encoding settled in
// front of it, or, where the chunk holds the input's first line beyond
// ASCII while nothing settled it, that line.
struct ChunkEncoding {
  TextEncoding settled = TextEncoding::Ascii;  // Ascii: not settled in front of the chunk
  SettledBy by = SettledBy::Nothing;
  std::uint64_t settledAt = 0;         // the line for SettledBy::Line and OwnText
  std::uint64_t firstBeyondAscii = 0;  // while not settled: that line, 0 for none in the chunk
  bool firstIsUtf8 = false;            // and whether it is well-formed UTF-8
  // The point texts of the conversion hold characters beyond ASCII (the
  // degree sign of --angles dm|dms): a point line written settles UTF-8
  // where nothing is settled.
  bool pointTextsBeyondAscii = false;
};

}  // namespace PointFile
