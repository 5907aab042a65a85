// Texts between the plain C++ layers, which hold UTF-8 in std::string, and
// Qt's QString; file paths in the file system's own encoding.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace Windows {

QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

// A path as the plain C++ layers open it, and back.
std::string ToFilePath(const QString& path);
QString FromFilePath(std::string_view path);

// The text of a result label: FormatFixed(value, W, D), or the value whole
// where FormatFixed would cut off its sign or leading digits or show blanks
// (Numbers::FormatFixedWhole).
QString FixedText(double value, std::int16_t W, std::int16_t D);

}  // namespace Windows
