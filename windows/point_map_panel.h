// The map of one converted point, as the official window shows it beside
// its table: the point on the map of the states (map_widget.h) and, under
// the map, the state it lies in ("Hessen", "außerhalb Deutschlands"), with a
// word where that is uncertain (near a border), in the waters, or how far
// abroad.  The state boundaries come from the program's shared source
// (shared_state_map.h); until they are loaded the panel says so, and names
// the state of the point shown when they are there.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "states/lon_lat.h"
#include "states/state_map.h"

class QLabel;

namespace Windows {

class MapWidget;
class StateMapSource;

class PointMapPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PointMapPanel(StateMapSource& source, QWidget* parent = nullptr);

  // Shows the point at an ETRS89 (or WGS84) position [degrees], brought into
  // view, and names its state.
  void ShowPoint(double latitude, double longitude);
  // The same for a position found by the projection alone, for a point that
  // could not be converted; the panel says it is approximate.
  void ShowApproximatePoint(double latitude, double longitude);
  // Takes the point away.
  void ClearPoint();

  MapWidget& Map() const { return *map_; }
  // The state boundaries, once loaded.
  bool HasStates() const { return states_ != nullptr; }

 private:
  void CreateControls();
  void StatesLoaded(std::shared_ptr<const States::StateMap> map);
  void StatesFailed(const QString& message);
  // The state of the point in the labels.
  void ShowPlace();
  // Zooms out (then pans) until the point is in the map's view.
  void BringIntoView(double latitude, double longitude);

  MapWidget* map_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* note_ = nullptr;
  std::shared_ptr<const States::StateMap> states_;
  QString failure_;
  std::optional<States::LonLat> point_;
  bool movedAway_ = false;    // the view was moved out to show the point
  bool approximate_ = false;  // the point's position is the projection's alone
};

// What the panel says of a place beside its name: near a border the state
// (or being abroad) is uncertain; in a state's waters, or in Lake
// Constance, whose division no treaty fixes; abroad, how far from Germany.
// Empty where there is nothing to add.
QString PlaceNote(const States::Place& place);

}  // namespace Windows
