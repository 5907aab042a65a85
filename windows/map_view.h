// The map of Germany's states, drawn with QPainter from the state boundaries
// the program ships (no network): the states filled and named, their waters,
// optionally the Gauss-Krüger central meridians and the UTM zone border, the
// point or the points, a scale bar and the data's credit.  The wheel zooms
// about the mouse, dragging pans, a click on a point says which it is.
//
//   view->SetMap(map);                    // shared: one map for all windows
//   view->SetPoint(50.0854, 8.2452);      // the point, marked in red
//   view->SetPoints(positions, lineNumbers);  // a file's points, as dots
//   connect(view, &MapView::PointClicked, ...);  // the line of the dot clicked
//
// Until it has a map the view says "Karte wird geladen" (or the error
// SetMapError gives).  The states and guide lines are drawn into an image
// kept until the view changes, the points into another (see MapPointLayer);
// the names go over both, and a new point costs two copies, the names and
// one marker.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "states/lon_lat.h"
#include "states/state_map.h"
#include "windows/map_point_layer.h"
#include "windows/map_projection.h"

namespace Windows {

class MapStatesLayer;

class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(QWidget* parent = nullptr);
  ~MapView() override;

  // The state boundaries to draw; the view keeps a share of them.  A null
  // map shows "Karte wird geladen" again.
  void SetMap(std::shared_ptr<const States::StateMap> map);
  // Says `message` in place of the map (the map could not be loaded).
  void SetMapError(const QString& message);
  bool HasMap() const { return states_ != nullptr; }

  // The point, marked in red over any others (latitude and longitude,
  // ETRS89 or WGS84 [degrees]); a position that is none clears it.
  void SetPoint(double latitude, double longitude);
  // Many points, ids[i] the id of positions[i] (or i, where ids is empty),
  // drawn as dots thinned to the pixels; they replace the earlier ones and
  // leave the point of SetPoint.
  void SetPoints(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids = {});
  // Takes away the point and the points.
  void ClearPoints();

  void SetStripMeridiansShown(bool shown);
  bool StripMeridiansShown() const { return meridians_; }
  void SetUtmBorderShown(bool shown);
  bool UtmBorderShown() const { return utmBorder_; }
  void SetNamesShown(bool shown);
  bool NamesShown() const { return names_; }

  // Shows the whole of Germany, as the view starts; it then follows the
  // widget's size until zoomed or panned.
  void ShowGermany();
  // Enlarges the map by `factor` about the widget point `fixed`.
  void ZoomAt(double factor, QPointF fixed);
  // Moves the map by `pixels`.
  void PanBy(QPointF pixels);

  // Where the view draws a position, in widget pixels (the centre of its marker).
  QPointF ScreenPosition(double latitude, double longitude) const;
  // The position under a widget point.
  States::LonLat PositionAt(QPointF widgetPoint) const;
  // The land of a state (1-16) as drawn, in widget pixels; empty without a map.
  QPainterPath StatePath(int state) const;
  const MapViewport& Viewport() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // A click on a dot of SetPoints: the id of the nearest one within
  // MapStyle::PickRadius pixels.
  void PointClicked(quint64 id);
  // A guide line or the names were switched on or off.
  void GuidesChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The view for the widget's present size (a widget never shown has had no
  // resize event yet).
  const MapViewport& CurrentView() const;
  // The states and the guide lines, drawn anew when the view or what it
  // shows has changed.
  const QImage& Base();
  void DrawMessage(QPainter& painter, const QString& text) const;
  // Where the marker of the point covers the widget.
  QRectF MarkerBounds() const;
  void DrawMarker(QPainter& painter) const;
  void DrawCredit(QPainter& painter) const;
  void ViewChanged();

  std::shared_ptr<const States::StateMap> map_;
  std::unique_ptr<MapStatesLayer> states_;
  QString error_;

  mutable MapViewport view_;
  mutable bool followsSize_ = true;  // shows all of Germany at any size

  std::optional<QPointF> point_;  // in the map plane
  MapPointLayer points_;

  bool meridians_ = false;
  bool utmBorder_ = false;
  bool names_ = true;

  // The image Base() drew last and what it showed.
  QImage base_;
  struct BaseKey {
    MapViewport view;
    bool meridians, utmBorder;
    qreal pixelRatio;
    bool operator==(const BaseKey&) const = default;
  };
  std::optional<BaseKey> baseKey_;

  // A press of the left button: where, where the drag has come to, and
  // whether it has moved far enough to be a drag rather than a click.
  std::optional<QPointF> pressedAt_;
  QPointF dragAt_;
  bool dragging_ = false;
};

}  // namespace Windows
