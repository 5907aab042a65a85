#include "windows/map_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "windows/map_guide_lines.h"
#include "windows/map_scale_bar.h"
#include "windows/map_states_layer.h"
#include "windows/map_style.h"

namespace Windows {
namespace {

// Enlargement per notch of the wheel (120 eighths of a degree) and per key press.
constexpr double ZoomStep = 1.25;
constexpr double WheelNotch = 120.0;
// How far an arrow key moves the map [pixels].
constexpr double KeyPanStep = 60.0;

// Room kept for the scale bar's text beside the bar [pixels].
constexpr double ScaleBarTextRoom = 60.0;

constexpr int PreferredWidth = 450;
constexpr int PreferredHeight = 520;
constexpr int SmallestSide = 160;

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MapView"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  view_ = MapViewport::Fitting(ApproximateGermanyBox, size());
}

MapView::~MapView() = default;

void MapView::SetMap(std::shared_ptr<const States::StateMap> map) {
  map_ = std::move(map);
  states_ = map_ ? std::make_unique<MapStatesLayer>(*map_) : nullptr;
  error_.clear();
  baseKey_.reset();
  // The loaded map knows Germany's box better than the view guessed it.
  if (followsSize_) ShowGermany();
  update();
}

void MapView::SetMapError(const QString& message) {
  map_.reset();
  states_.reset();
  error_ = message;
  baseKey_.reset();
  update();
}

void MapView::SetPoint(double latitude, double longitude) {
  if (std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) < 90) {
    point_ = ToMapPlane({longitude, latitude});
  } else {
    point_.reset();
  }
  update();
}

void MapView::SetPoints(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids) {
  points_.Set(positions, ids);
  update();
}

void MapView::ClearPoints() {
  point_.reset();
  points_.Clear();
  update();
}

void MapView::SetStripMeridiansShown(bool shown) {
  if (meridians_ == shown) return;
  meridians_ = shown;
  update();
  emit GuidesChanged();
}

void MapView::SetUtmBorderShown(bool shown) {
  if (utmBorder_ == shown) return;
  utmBorder_ = shown;
  update();
  emit GuidesChanged();
}

void MapView::SetNamesShown(bool shown) {
  if (names_ == shown) return;
  names_ = shown;
  update();
  emit GuidesChanged();
}

void MapView::ShowGermany() {
  followsSize_ = true;
  view_ = MapViewport::Fitting(map_ ? map_->GermanyBox() : ApproximateGermanyBox, size());
  update();
}

void MapView::ZoomAt(double factor, QPointF fixed) {
  CurrentView();
  view_.ZoomAt(factor, fixed);
  ViewChanged();
}

void MapView::PanBy(QPointF pixels) {
  CurrentView();
  view_.PanBy(pixels);
  ViewChanged();
}

void MapView::ViewChanged() {
  followsSize_ = false;
  update();
}

const MapViewport& MapView::CurrentView() const {
  if (view_.Size() != size()) {
    if (followsSize_) {
      view_ = MapViewport::Fitting(map_ ? map_->GermanyBox() : ApproximateGermanyBox, size());
    } else {
      view_.Resize(size());
    }
  }
  return view_;
}

const MapViewport& MapView::Viewport() const { return CurrentView(); }

QPointF MapView::ScreenPosition(double latitude, double longitude) const {
  return CurrentView().ToScreen({longitude, latitude});
}

States::LonLat MapView::PositionAt(QPointF widgetPoint) const { return CurrentView().ToPosition(widgetPoint); }

QPainterPath MapView::StatePath(int state) const {
  if (!states_) return {};
  return CurrentView().PlaneTransform().map(states_->LandPath(state));
}

QSize MapView::sizeHint() const { return {PreferredWidth, PreferredHeight}; }
QSize MapView::minimumSizeHint() const { return {SmallestSide, SmallestSide}; }

// --- Drawing ---------------------------------------------------------------------

const QImage& MapView::Base() {
  const qreal ratio = devicePixelRatioF();
  const BaseKey key{CurrentView(), meridians_, utmBorder_, ratio};
  if (baseKey_ == key) return base_;

  base_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  base_.setDevicePixelRatio(ratio);
  base_.fill(MapStyle::Background);
  QPainter painter(&base_);
  states_->DrawAreas(painter, view_);
  // The wide zone border under the dashed meridian of 12°, which it follows.
  if (utmBorder_) DrawUtmZoneBorder(painter, view_);
  if (meridians_) DrawStripMeridians(painter, view_);
  baseKey_ = key;
  return base_;
}

void MapView::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  if (!states_) {
    painter.fillRect(rect(), MapStyle::Background);
    DrawMessage(painter, error_.isEmpty() ? QString::fromUtf8(MapStyle::LoadingText) : error_);
    return;
  }
  painter.drawImage(QPointF(0, 0), Base());
  points_.Draw(painter, view_);
  // The names over the dots, which would hide them, and beside the marker.
  if (names_) {
    std::vector<QRectF> marker;
    if (point_) marker.push_back(MarkerBounds());
    states_->DrawNames(painter, view_, marker);
  }
  DrawMarker(painter);
  DrawScaleBar(painter, view_);
  DrawCredit(painter);
}

void MapView::DrawMessage(QPainter& painter, const QString& text) const {
  painter.setPen(MapStyle::MessageInk);
  painter.setFont(MapStyle::NameFont());
  painter.drawText(rect().adjusted(int(MapStyle::MapMargin), 0, -int(MapStyle::MapMargin), 0),
                   Qt::AlignCenter | Qt::TextWordWrap, text);
}

QRectF MapView::MarkerBounds() const {
  const double reach = MapStyle::MarkerRadius + MapStyle::MarkerRingWidth / 2;
  const QPointF at = view_.PlaneToScreen(*point_);
  return QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
}

void MapView::DrawMarker(QPainter& painter) const {
  if (!point_) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(MapStyle::MarkerRing, MapStyle::MarkerRingWidth));
  painter.setBrush(MapStyle::Marker);
  painter.drawEllipse(view_.PlaneToScreen(*point_), MapStyle::MarkerRadius, MapStyle::MarkerRadius);
  painter.restore();
}

void MapView::DrawCredit(QPainter& painter) const {
  const QFont font = MapStyle::CreditFont();
  const QFontMetricsF metrics(font);
  constexpr double Pad = 3.0;
  // Beside the scale bar, shortened where the widget is narrow.
  const double room = this->width() - 2 * MapStyle::MapMargin - MapStyle::ScaleBarMaxLength - ScaleBarTextRoom;
  QString credit = QString::fromUtf8(MapStyle::Credit);
  if (metrics.horizontalAdvance(credit) > room) credit = QString::fromUtf8(MapStyle::ShortCredit);
  const double width = metrics.horizontalAdvance(credit);
  const QRectF panel(this->width() - width - 2 * Pad, height() - metrics.height() - 2 * Pad, width + 2 * Pad,
                     metrics.height() + 2 * Pad);
  painter.save();
  painter.fillRect(panel, MapStyle::Panel);
  painter.setFont(font);
  painter.setPen(MapStyle::CreditInk);
  painter.drawText(panel, Qt::AlignCenter, credit);
  painter.restore();
}

// --- The user's hand ---------------------------------------------------------------

void MapView::resizeEvent(QResizeEvent*) { CurrentView(); }

void MapView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / WheelNotch;
  if (notches != 0) ZoomAt(std::pow(ZoomStep, notches), event->position());
  event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedAt_ = event->position();
  dragAt_ = event->position();
  dragging_ = false;
  setCursor(Qt::ClosedHandCursor);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_) return QWidget::mouseMoveEvent(event);
  const QPointF at = event->position();
  if (!dragging_ && (at - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
  if (dragging_) {
    PanBy(at - dragAt_);
    dragAt_ = at;
  }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return QWidget::mouseReleaseEvent(event);
  const bool click = !dragging_;
  pressedAt_.reset();
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
  if (!click || !states_) return;
  if (const auto id = points_.Pick(event->position(), CurrentView(), MapStyle::PickRadius)) emit PointClicked(*id);
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle(width() / 2.0, height() / 2.0);
  switch (event->key()) {
    case Qt::Key_Plus: return ZoomAt(ZoomStep, middle);
    case Qt::Key_Minus: return ZoomAt(1 / ZoomStep, middle);
    case Qt::Key_Left: return PanBy({KeyPanStep, 0});
    case Qt::Key_Right: return PanBy({-KeyPanStep, 0});
    case Qt::Key_Up: return PanBy({0, KeyPanStep});
    case Qt::Key_Down: return PanBy({0, -KeyPanStep});
    case Qt::Key_Home: return ShowGermany();
    default: return QWidget::keyPressEvent(event);
  }
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Ganz Deutschland"), this, &MapView::ShowGermany);
  menu.addSeparator();
  const auto addSwitch = [&](const QString& text, bool on, void (MapView::*set)(bool)) {
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(on);
    connect(action, &QAction::toggled, this, set);
  };
  addSwitch(QStringLiteral("GK-Mittelmeridiane"), meridians_, &MapView::SetStripMeridiansShown);
  addSwitch(QStringLiteral("UTM-Zonengrenze"), utmBorder_, &MapView::SetUtmBorderShown);
  addSwitch(QStringLiteral("Ländernamen"), names_, &MapView::SetNamesShown);
  menu.exec(event->globalPos());
}

}  // namespace Windows
