// GK ↔ ETRS89/UTM: one point, entered in a system chosen from a list,
// shown at once in every system of the overview (official/point_overview.h)
// with the official datum operations, each value with a button that copies
// it; below, the operations with their accuracy and how far the program's
// quick conversion of the same point lands from the official result
// (official/quick_comparison.h).  An optional height, in the kind chosen
// beside it, is shown in all three kinds with their accuracy; the point's
// state and grid are named above the operations, with how far BeTA2007
// would lie from a state grid.  What goes wrong (a box that holds no
// number, a point outside the operations' area, a missing grid) is said in
// the window's message line, and no result of an earlier point is left
// standing.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>

#include "official/point_overview.h"
#include "official/transformer.h"
#include "settings/shift_settings.h"
#include "windows/ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Windows {

class PointMapPanel;

class OfficialWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window, loaded: the user's parameters are read from the profile
  // file into `settings` (for the quick conversion GK2GPS), which the window
  // keeps using; `ui` reports an error that the window cannot explain in its
  // message line.  Values of the file that are not one number are named
  // once through `ui` (load_error.h); their keys hold the built-in values.
  OfficialWindow(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent = nullptr);
  ~OfficialWindow() override;

 private:
  // The controls of one row of the overview.
  struct Row {
    QLabel* title = nullptr;
    std::array<QLabel*, 2> values{};
    std::array<QPushButton*, 2> copy{};
    QLabel* accuracy = nullptr;
  };

  void CreateControls();
  void FillSourceList();
  // The captions of the input boxes for the chosen system.
  void ShowSourceNames();
  // A new system chosen: its captions, and in the boxes the converted point
  // in that system when the overview holds it, otherwise nothing.
  void SourceChanged();
  void Convert();
  // A point given as UTMREF text (official_window_map.cpp).
  void ConvertUtmref();
  // The number in box i; a text that is none raises an error naming the box.
  double BoxNumber(int i) const;
  void ShowOverview(const Official::Overview& overview, const QString& quickSentence);
  // Blanks every result and shows `message` in the message line.
  void ShowFailure(const QString& message);
  void ClearResults();
  void Copy(int row, int value);
  // The map beside the form (official_window_map.cpp), and the converted
  // point on it.
  void PlaceMap();
  void ShowOnMap(const Official::System& source, const Official::Point& point);
  // A point the official operations do not take, where its numbers put it
  // by the projection alone (a point far abroad, swapped values).
  void ShowInputOnMap();
  // Takes over what hint `index` under the map suggests (the two values
  // exchanged, or the system the numbers look like) and converts.
  void TakeHint(int index);

  // The height entered, none for an empty box; a text that is no number
  // raises an error naming the box.
  std::optional<Official::HeightInput> BoxHeight() const;

  // The controls of one height of the point.
  struct HeightRow {
    QLabel* title = nullptr;
    QLabel* value = nullptr;
    QPushButton* copy = nullptr;
    QLabel* accuracy = nullptr;
  };

  Settings::ShiftSettings& settings_;
  Ui& ui_;
  Official::Transformer transformer_;
  QComboBox* source_ = nullptr;
  std::array<QLabel*, 2> inputNames_{};
  std::array<QLineEdit*, 3> inputs_{};  // the two coordinates, the height
  QComboBox* heightKind_ = nullptr;
  std::array<Row, Official::OverviewRowCount> rows_{};
  std::array<HeightRow, 3> heightRows_{};
  QLabel* place_ = nullptr;
  QLabel* operations_ = nullptr;
  QLabel* quick_ = nullptr;
  QLabel* message_ = nullptr;
  PointMapPanel* map_ = nullptr;
  // The overview of the point converted last, as long as the boxes hold
  // that point; empty after a failure or an edit of a box.
  std::optional<Official::Overview> converted_;
};

}  // namespace Windows
