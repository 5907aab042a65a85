// Whether a file can be read as a point file at all, looked at before the
// file window previews it and again before it is converted: a file that
// cannot be opened or read, an empty file, a file saved as UTF-16 (a
// spreadsheet's "Unicode text") and a file of binary data are refused with
// a German message; anything else is for the reader to judge line by line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Windows {

// The message for a file that cannot be converted, or none.
std::optional<std::string> InputFileProblem(const std::string& path);

// Why a file could not be opened or read, after the failed call (errno):
// "gibt es nicht", "keine Leseberechtigung", ...
std::string ReadErrorText(int error);

// The text of line `number` (1-based, without its line end) of a file or a
// text, cut after `maxBytes` bytes; none when there is no such line.  Reads
// through the input without holding more than the line.
std::optional<std::string> LineOfFile(const std::string& path, std::uint64_t number, std::size_t maxBytes);
std::optional<std::string> LineOfText(const std::string& text, std::uint64_t number, std::size_t maxBytes);

}  // namespace Windows
