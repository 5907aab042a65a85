#include "windows/map_states_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "windows/map_lettering.h"
#include "windows/map_style.h"

namespace Windows {
namespace {

// A ring of the data as a closed figure of the path, in the map plane.
void AddRing(QPainterPath& path, const States::Ring& ring) {
  if (ring.size() < 3) return;
  path.moveTo(ToMapPlane(ring.front()));
  for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(ToMapPlane(ring[i]));
  path.closeSubpath();
}

// The enclosed area of a ring in the map plane (shoelace formula), unsigned.
double RingArea(const States::Ring& ring) {
  double twice = 0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const QPointF a = ToMapPlane(ring[i]);
    const QPointF b = ToMapPlane(ring[i + 1]);
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(twice) / 2;
}

// The lines a name may be written in: whole, or broken after its hyphen.
std::vector<QStringList> NameLayouts(const QString& name) {
  std::vector<QStringList> layouts{{name}};
  const qsizetype hyphen = name.indexOf(QLatin1Char('-'));
  if (hyphen > 0) layouts.push_back({name.left(hyphen + 1), name.mid(hyphen + 1)});
  return layouts;
}

QPen OutlinePen(const QColor& colour) {
  QPen pen(colour, MapStyle::OutlineWidth);
  pen.setCosmetic(true);  // the width in pixels at every scale
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

MapStatesLayer::MapStatesLayer(const States::StateMap& map) {
  std::vector<double> landArea(States::StateCount + 1, 0.0);
  for (const States::StateArea& area : map.Areas()) {
    if (!States::IsState(area.state)) continue;
    Area drawn{area.state, area.ground == States::Ground::Water, QPainterPath()};
    drawn.path.setFillRule(Qt::OddEvenFill);
    for (const States::Polygon& polygon : area.polygons) {
      for (const States::Ring& ring : polygon) AddRing(drawn.path, ring);
      if (!drawn.water && !polygon.empty()) landArea[area.state] += RingArea(polygon.front());
    }
    areas_.push_back(std::move(drawn));
  }
  // Waters below the land: where the simplified lines overlap, the land shows.
  std::stable_partition(areas_.begin(), areas_.end(), [](const Area& a) { return a.water; });

  for (int state = 1; state <= States::StateCount; ++state) {
    const std::string_view name = map.Name(state);
    const QPainterPath land = LandPath(state);
    if (name.empty() || land.isEmpty()) continue;
    names_.push_back({QString::fromUtf8(name.data(), qsizetype(name.size())), ToMapPlane(map.LabelPoint(state)),
                      land.boundingRect(), landArea[state]});
  }
  std::stable_sort(names_.begin(), names_.end(),
                   [](const Name& a, const Name& b) { return a.landArea > b.landArea; });
}

QPainterPath MapStatesLayer::LandPath(int state) const {
  QPainterPath land;
  land.setFillRule(Qt::OddEvenFill);
  for (const Area& area : areas_)
    if (area.state == state && !area.water) land.addPath(area.path);
  return land;
}

void MapStatesLayer::DrawAreas(QPainter& painter, const MapViewport& view) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(view.PlaneTransform());
  const QRectF visible = view.VisiblePlane();
  for (const Area& area : areas_) {
    if (!area.path.controlPointRect().intersects(visible)) continue;
    painter.setPen(OutlinePen(area.water ? MapStyle::WaterOutline : MapStyle::LandOutline));
    painter.setBrush(area.water ? MapStyle::Water : MapStyle::StateColour(area.state));
    painter.drawPath(area.path);
  }
  painter.restore();
}

void MapStatesLayer::DrawNames(QPainter& painter, const MapViewport& view, std::span<const QRectF> keepClear) const {
  const QFont font = MapStyle::NameFont();
  const QFontMetricsF metrics(font);
  const QTransform toScreen = view.PlaneTransform();
  const QRectF widget(QPointF(0, 0), QSizeF(view.Size()));
  std::vector<QRectF> taken;
  const auto isFree = [&](const QRectF& box) {
    const auto hits = [&](const QRectF& r) { return r.intersects(box); };
    return std::none_of(taken.begin(), taken.end(), hits) && std::none_of(keepClear.begin(), keepClear.end(), hits);
  };

  for (const Name& name : names_) {
    const QPointF at = toScreen.map(name.at);
    const QRectF land = toScreen.mapRect(name.landBounds);
    bool written = false;
    for (const QStringList& lines : NameLayouts(name.text)) {
      double width = 0;
      for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
      const double height = lines.size() * metrics.height();
      if (width > land.width() * MapStyle::NameOverhang || height > land.height() * MapStyle::NameOverhang) continue;
      // On the label point, else just below or above what is to be kept clear.
      double shift = height / 2 + MapStyle::NameSpacing;
      for (const QRectF& r : keepClear) shift = std::max(shift, height / 2 + r.height() / 2 + MapStyle::NameSpacing);
      for (const double dy : {0.0, shift, -shift}) {
        const QRectF box(at.x() - width / 2, at.y() + dy - height / 2, width, height);
        const QRectF spaced = box.adjusted(-MapStyle::NameSpacing, -MapStyle::NameSpacing, MapStyle::NameSpacing,
                                           MapStyle::NameSpacing);
        if (!widget.contains(box) || !isFree(spaced)) continue;
        taken.push_back(spaced);
        for (qsizetype i = 0; i < lines.size(); ++i) {
          const double lineWidth = metrics.horizontalAdvance(lines[i]);
          DrawLettering(painter, QPointF(at.x() - lineWidth / 2, box.top() + i * metrics.height() + metrics.ascent()),
                        lines[i], font, MapStyle::NameColour);
        }
        written = true;
        break;
      }
      if (written) break;
    }
  }
}

}  // namespace Windows
