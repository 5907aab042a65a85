// Text on the map: dark letters in a light halo, legible over fills,
// borders, lines and dots.  The halo is the text drawn light a few times
// around its place (from the glyph cache), far cheaper than stroking the
// outlines of the letters.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace Windows {

// Writes `text` with its baseline starting at `origin`.
void DrawLettering(QPainter& painter, QPointF origin, const QString& text, const QFont& font, const QColor& ink);

}  // namespace Windows
