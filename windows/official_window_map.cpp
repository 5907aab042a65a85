// The official window's map: beside the fixed form, the converted point on
// the map of the states and the state it lies in (point_map_panel.h).
#include <QComboBox>
#include <QHBoxLayout>
#include <optional>

#include "windows/official_window.h"
#include "windows/point_map_panel.h"
#include "windows/point_positions.h"
#include "windows/shared_state_map.h"

namespace Windows {

void OfficialWindow::PlaceMap() {
  QWidget* form = takeCentralWidget();
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("body"));
  auto* layout = new QHBoxLayout(body);
  layout->addWidget(form, 0, Qt::AlignTop);
  map_ = new PointMapPanel(SharedStateMap(settings_.programFolder), body);
  layout->addWidget(map_, 1);
  setCentralWidget(body);
}

void OfficialWindow::ShowOnMap(const Official::System& source, const Official::Point& point) {
  // The point's ETRS89 position, as the overview's row of degrees has it.
  const Official::Result etrs89 =
      transformer_.Transform(source, Official::System{Official::Family::Etrs89Geographic}, point);
  map_->ShowPoint(etrs89.point.first, etrs89.point.second);
}

void OfficialWindow::ShowInputOnMap() {
  try {
    const Official::SourceChoice& choice = Official::SourceChoices()[source_->currentIndex()];
    const double values[] = {BoxNumber(0), BoxNumber(1)};
    const Official::System source = Official::SourceSystem(choice, values[0]);
    if (const std::optional<GeoPosition> p = PositionRule::OfSystem(source, Official::Axes{})(values)) {
      map_->ShowApproximatePoint(p->latitude, p->longitude);
    }
  } catch (const std::exception&) {
    // numbers that no grid takes: no point on the map
  }
}

}  // namespace Windows
