#include "windows/map_guide_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "windows/map_lettering.h"
#include "windows/map_projection.h"
#include "windows/map_style.h"

namespace Windows {
namespace {

// Space between a line and its label [pixels].
constexpr double LabelGap = 4.0;
// Height of the band along the bottom edge kept for the scale bar and the credit [pixels].
constexpr double BottomBand = 30.0;

// The screen column of a meridian [degrees east].
double MeridianColumn(const MapViewport& view, double longitude) {
  return view.ToScreen({longitude, MapTrueLatitude}).x();
}

// A label in a halo, its baseline starting at `origin`.
void DrawLabel(QPainter& painter, QPointF origin, const QString& text, const QColor& ink) {
  DrawLettering(painter, origin, text, MapStyle::GuideFont(), ink);
}

}  // namespace

void DrawStripMeridians(QPainter& painter, const MapViewport& view) {
  const QFontMetricsF metrics(MapStyle::GuideFont());
  const double width = view.Size().width();
  const double height = view.Size().height();
  // The room for a label: from its line to the next line or the widget's edge.
  const double spacing = MeridianColumn(view, MapStyle::StripWidth) - MeridianColumn(view, 0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen(MapStyle::Meridian, MapStyle::MeridianWidth, Qt::DashLine);
  for (int strip = MapStyle::FirstMeridianStrip; strip <= MapStyle::LastMeridianStrip; ++strip) {
    const double longitude = strip * MapStyle::StripWidth;
    const double x = MeridianColumn(view, longitude);
    if (x < 0 || x > width) continue;
    painter.setPen(pen);
    painter.drawLine(QPointF(x, 0), QPointF(x, height));
    // "9° O · GK 3", or only "GK 3" where the lines crowd, or nothing.
    const double room = std::min(spacing, width - x) - 2 * LabelGap;
    for (const QString& label : {QStringLiteral("%1° O · GK %2").arg(longitude, 0, 'f', 0).arg(strip),
                                 QStringLiteral("GK %1").arg(strip)}) {
      if (metrics.horizontalAdvance(label) > room) continue;
      DrawLabel(painter, QPointF(x + LabelGap, MapStyle::MapMargin + metrics.ascent()), label, MapStyle::Meridian);
      break;
    }
  }
  painter.restore();
}

void DrawUtmZoneBorder(QPainter& painter, const MapViewport& view) {
  const double x = MeridianColumn(view, MapStyle::UtmZoneBorder);
  if (x < 0 || x > view.Size().width()) return;
  const QFontMetricsF metrics(MapStyle::GuideFont());
  const double height = view.Size().height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(MapStyle::UtmBorder, MapStyle::UtmBorderWidth));
  painter.drawLine(QPointF(x, 0), QPointF(x, height));
  const QColor ink = QColor(MapStyle::UtmBorder.rgb());  // opaque
  const double baseline = height - BottomBand - metrics.descent();
  // Each zone named on its side, where the name fits in the widget.
  const QString west = QStringLiteral("UTM 32");
  const QString east = QStringLiteral("UTM 33");
  const double westStart = x - LabelGap - metrics.horizontalAdvance(west);
  if (westStart >= 0) DrawLabel(painter, QPointF(westStart, baseline), west, ink);
  if (x + LabelGap + metrics.horizontalAdvance(east) <= view.Size().width())
    DrawLabel(painter, QPointF(x + LabelGap, baseline), east, ink);
  painter.restore();
}

}  // namespace Windows
