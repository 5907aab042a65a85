#include "windows/map_lettering.h"

#include <QPainter>
#include <array>

#include "windows/map_style.h"

namespace Windows {

void DrawLettering(QPainter& painter, QPointF origin, const QString& text, const QFont& font, const QColor& ink) {
  // Eight copies around the place, as far out as the halo reaches.
  const double r = MapStyle::NameHaloWidth / 2;
  const double d = r * 0.7071;  // on the diagonals
  const std::array<QPointF, 8> around{QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r),
                                      QPointF(d, d), QPointF(-d, d), QPointF(d, -d), QPointF(-d, -d)};
  painter.save();
  painter.setFont(font);
  painter.setPen(MapStyle::NameHalo);
  for (const QPointF& offset : around) painter.drawText(origin + offset, text);
  painter.setPen(ink);
  painter.drawText(origin, text);
  painter.restore();
}

}  // namespace Windows
