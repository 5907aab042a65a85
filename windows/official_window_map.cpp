// The official window's map: beside the fixed form, the converted point on
// the map of the states, the state it lies in, and the plausibility hints of
// the input with their buttons (point_map_panel.h).
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "official/official_error.h"
#include "official/quick_comparison.h"
#include "official/utmref.h"
#include "plausibility/official_input.h"
#include "windows/official_window.h"
#include "windows/point_map_panel.h"
#include "windows/point_positions.h"
#include "windows/shared_state_map.h"
#include "windows/text.h"

namespace Windows {
namespace {

// The entry of the source list that reads the numbers of a system named by
// a hint ("gk3", "utm33z"): a Gauss-Krüger entry takes the zone from the
// easting, a UTM entry the zone number in front of it.
int SourceIndexOf(const std::string& name) {
  Official::System wanted;
  try {
    wanted = Official::ParseSystem(name);
  } catch (const Official::Error&) {
    return -1;
  }
  if (wanted.family == Official::Family::Etrs89UtmZonePrefix) wanted.family = Official::Family::Etrs89Utm;
  const auto choices = Official::SourceChoices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Official::System& s = choices[i].system;
    if (s.family == wanted.family && (s.zone == 0 || s.zone == wanted.zone)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void OfficialWindow::PlaceMap() {
  QWidget* form = takeCentralWidget();
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("body"));
  auto* layout = new QHBoxLayout(body);
  layout->addWidget(form, 0, Qt::AlignTop);
  map_ = new PointMapPanel(SharedStateMap(settings_.programFolder), body);
  layout->addWidget(map_, 1);
  setCentralWidget(body);
  connect(map_, &PointMapPanel::HintTaken, this, &OfficialWindow::TakeHint);
}

void OfficialWindow::ShowOnMap(const Official::System& source, const Official::Point& point) {
  // The point's ETRS89 position, as the overview's row of degrees has it.
  const Official::Result etrs89 =
      transformer_.Transform(source, Official::System{Official::Family::Etrs89Geographic}, point);
  map_->ShowPoint(etrs89.point.first, etrs89.point.second);
  if (const std::optional<Plausibility::Input> input = Plausibility::InputOf(source, point.first, point.second)) {
    map_->CheckInput(*input);
  }
}

void OfficialWindow::ShowInputOnMap() {
  try {
    const Official::SourceChoice& choice = Official::SourceChoices()[source_->currentIndex()];
    const double values[] = {BoxNumber(0), BoxNumber(1)};
    // The system as the numbers give it; where they name no zone of it, as chosen.
    Official::System source = choice.system;
    try {
      source = Official::SourceSystem(choice, values[0]);
      if (const std::optional<GeoPosition> p = PositionRule::OfSystem(source, Official::Axes{})(values)) {
        map_->ShowApproximatePoint(p->latitude, p->longitude);
      }
    } catch (const Official::Error&) {
      // numbers that no zone of the system takes: no point on the map
    }
    if (const std::optional<Plausibility::Input> input = Plausibility::InputOf(source, values[0], values[1])) {
      map_->CheckInput(*input);
    }
  } catch (const std::exception&) {
    // a box without a number: its message says so
  }
}

void OfficialWindow::ConvertUtmref() {
  // Read on ETRS89, then every row from there (Official::UtmrefOverview).
  const Official::UtmrefPosition p = Official::ReadUtmref(ToUtf8(inputs_[0]->text().trimmed()));
  const Official::System etrs89{Official::Family::Etrs89Geographic};
  const Official::Point point{p.latitude, p.longitude, 0.0};
  const Official::Overview overview = Official::MakeOverview(transformer_, etrs89, point);
  const Official::QuickComparison quick =
      Official::CompareWithQuickWay(transformer_, etrs89, point, settings_.ShiftParams);
  ShowOverview(overview, FromUtf8(Official::QuickSentence(quick)));
  map_->ShowPoint(p.latitude, p.longitude);
  converted_ = overview;
}

void OfficialWindow::TakeHint(int index) {
  if (index < 0 || index >= static_cast<int>(map_->Hints().size())) return;
  const Plausibility::Hint hint = map_->Hints()[static_cast<std::size_t>(index)];
  if (!hint.system.empty()) {
    const int source = SourceIndexOf(hint.system);
    if (source < 0) return;
    // The numbers stay in the boxes, read in the other system.
    const QSignalBlocker keep(source_);
    source_->setCurrentIndex(source);
    ShowSourceNames();
  }
  if (hint.swapped) {
    // The two boxes exchanged as they were typed.
    const QString first = inputs_[0]->text();
    inputs_[0]->setText(inputs_[1]->text());
    inputs_[1]->setText(first);
  }
  converted_.reset();
  Convert();
}

}  // namespace Windows
