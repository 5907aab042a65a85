// The map of one converted point, as the official window shows it beside
// its table: the point on the map of the states (map_widget.h) and, under
// the map, the state it lies in ("Hessen", "außerhalb Deutschlands"), with a
// word where that is uncertain (near a border), in the waters, or how far
// abroad; and the plausibility hints of the input (plausibility/hints.h),
// each with a button that takes over what it suggests, which the window
// does (a hint never changes a value by itself).  The state boundaries come from the program's shared source
// (shared_state_map.h); until they are loaded the panel says so, and names
// the state of the point shown when they are there.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "plausibility/hints.h"
#include "states/lon_lat.h"
#include "states/state_map.h"

class QLabel;
class QPushButton;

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
  // Takes the point away, and the hints.
  void ClearPoint();
  // Shows the hints for the input as the user typed it (once the state
  // boundaries are loaded).
  void CheckInput(const Plausibility::Input& input);
  // The hints shown.
  const std::vector<Plausibility::Hint>& Hints() const { return hints_; }

  // Hints shown at most.
  static constexpr int MaxHints = 2;

  MapWidget& Map() const { return *map_; }
  // The state boundaries, once loaded.
  bool HasStates() const { return states_ != nullptr; }

 signals:
  // The user takes over what hint `index` of Hints() suggests.
  void HintTaken(int index);

 private:
  void CreateControls();
  void StatesLoaded(std::shared_ptr<const States::StateMap> map);
  void StatesFailed(const QString& message);
  // The state of the point in the labels.
  void ShowPlace();
  // Zooms out (then pans) until the point is in the map's view.
  void BringIntoView(double latitude, double longitude);
  void ShowHints();

  MapWidget* map_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* note_ = nullptr;
  std::shared_ptr<const States::StateMap> states_;
  QString failure_;
  std::optional<States::LonLat> point_;
  std::array<QLabel*, MaxHints> hintTexts_{};
  std::array<QPushButton*, MaxHints> hintButtons_{};
  std::optional<Plausibility::Checker> checker_;
  std::optional<Plausibility::Input> input_;  // checked when the map is there
  std::vector<Plausibility::Hint> hints_;
  bool movedAway_ = false;    // the view was moved out to show the point
  bool approximate_ = false;  // the point's position is the projection's alone
};

// What the panel says of a place beside its name: near a border the state
// (or being abroad) is uncertain; in a state's waters, or in Lake
// Constance, whose division no treaty fixes; abroad, how far from Germany.
// Empty where there is nothing to add.
QString PlaceNote(const States::Place& place);

}  // namespace Windows
