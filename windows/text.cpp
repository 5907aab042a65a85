#include "windows/text.h"

#include <QByteArray>
#include <QFile>

#include "numbers/format_fixed.h"

namespace Windows {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string ToFilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromFilePath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

QString FixedText(double value, std::int16_t W, std::int16_t D) {
  return FromUtf8(Numbers::FormatFixedWhole(value, W, D));
}

}  // namespace Windows
