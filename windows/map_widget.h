// The map as the windows show it: the map view (map_view.h) under a row of
// controls, "Ganz Deutschland" and the switches of the guide lines (which
// the view's context menu offers as well).
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>

#include "states/lon_lat.h"
#include "states/state_map.h"

class QCheckBox;
class QPushButton;

namespace Windows {

class MapView;

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MapWidget(QWidget* parent = nullptr);

  MapView& View() const { return *view_; }

  // As MapView's.
  void SetMap(std::shared_ptr<const States::StateMap> map);
  void SetMapError(const QString& message);
  void SetPoint(double latitude, double longitude);
  void SetPoints(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids = {});
  void ClearPoints();

 signals:
  // A click on one of the points of SetPoints: its id.
  void PointClicked(quint64 id);

 private:
  void CreateControls();
  // The switches as the view has them.
  void ShowGuides();

  MapView* view_ = nullptr;
  QPushButton* germany_ = nullptr;
  QCheckBox* meridians_ = nullptr;
  QCheckBox* utmBorder_ = nullptr;
};

}  // namespace Windows
