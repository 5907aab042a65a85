#include "windows/map_scale_bar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "windows/map_projection.h"
#include "windows/map_style.h"

namespace Windows {

double ScaleBarDistance(double kmPerPixel) {
  const double longest = MapStyle::ScaleBarMaxLength * kmPerPixel;
  const double power = std::pow(10.0, std::floor(std::log10(longest)));
  for (const double step : {5.0, 2.0, 1.0})
    if (step * power <= longest) return step * power;
  return power;
}

QString ScaleBarText(double km) {
  if (km >= 1) return QStringLiteral("%1 km").arg(km, 0, 'f', 0);
  return QStringLiteral("%1 m").arg(km * 1000, 0, 'f', 0);
}

void DrawScaleBar(QPainter& painter, const MapViewport& view) {
  const double kmPerPixel = view.GroundKmPerPixel();
  if (!(kmPerPixel > 0) || !std::isfinite(kmPerPixel)) return;
  const double km = ScaleBarDistance(kmPerPixel);
  const double length = km / kmPerPixel;
  const QString text = ScaleBarText(km);
  const QFont font = MapStyle::ScaleFont();
  const QFontMetricsF metrics(font);

  // The bar in two halves, dark and light, with the distance to its right,
  // on a light panel.
  constexpr double Pad = 4.0;
  const double left = MapStyle::MapMargin + Pad;
  const double bottom = view.Size().height() - MapStyle::MapMargin - Pad;
  const QRectF bar(left, bottom - MapStyle::ScaleBarHeight, length, MapStyle::ScaleBarHeight);
  const QRectF panel(MapStyle::MapMargin, bottom - std::max(MapStyle::ScaleBarHeight, metrics.height()) - Pad,
                     length + 2 * Pad + Pad + metrics.horizontalAdvance(text) + Pad,
                     std::max(MapStyle::ScaleBarHeight, metrics.height()) + 2 * Pad);

  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(MapStyle::Panel);
  painter.drawRect(panel);
  painter.setPen(QPen(MapStyle::ScaleInk, 1.0));
  painter.setBrush(MapStyle::ScaleInk);
  painter.drawRect(QRectF(bar.left(), bar.top(), length / 2, bar.height()));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(bar.left() + length / 2, bar.top(), length / 2, bar.height()));
  painter.setFont(font);
  painter.drawText(QPointF(bar.right() + Pad + Pad, bar.bottom() - (bar.height() - metrics.ascent()) / 2 - 1), text);
  painter.restore();
}

}  // namespace Windows
