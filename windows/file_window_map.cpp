// The file window's map: after a run the converted points of the input
// shown, each where its line puts it (point_positions.h); a click on a
// point shows its line, selected in the table where the preview holds it,
// with its number and text under the results where it does not.
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "states/lon_lat.h"
#include "windows/file_runner.h"
#include "windows/file_window.h"
#include "windows/map_reach.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"
#include "windows/shared_state_map.h"
#include "windows/text.h"

namespace Windows {
namespace {

QString Number(std::uint64_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

constexpr double NoAngle = std::numeric_limits<double>::quiet_NaN();

}  // namespace

QWidget* FileWindow::CreateMapArea() {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);
  map_ = new MapWidget;
  map_->setObjectName(QStringLiteral("Map"));
  map_->setToolTip(QStringLiteral("Ein Klick auf einen Punkt zeigt seine Zeile"));
  SharedStateMap(settings_.programFolder).Feed(*map_);
  mapText_ = new QLabel;
  mapText_->setObjectName(QStringLiteral("MapText"));
  mapText_->setWordWrap(true);
  mapText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(map_, 1);
  layout->addWidget(mapText_);
  return area;
}

void FileWindow::ShowPoints(const Input* in) {
  const RunReport* r = in ? in->report.get() : nullptr;
  const bool done = r && r->outcome == RunReport::Outcome::Done;
  const LinePositions* positions = done ? r->positions.get() : nullptr;
  if (positions != shownPositions_) {
    shownPositions_ = positions;
    map_->ClearPoints();
    if (positions) {
      // Every line, NaN where it holds no point: the id of a dot is its line's index.
      std::vector<States::LonLat> byLine(positions->ByLine().size(), States::LonLat{NoAngle, NoAngle});
      States::LonLatBox box{{180, 90}, {-180, -90}};
      std::size_t i = 0;
      for (const LinePositions::Position& p : positions->ByLine()) {
        if (!std::isnan(p.latitude)) {
          byLine[i] = {p.longitude, p.latitude};
          box.min = {std::min<double>(box.min.longitude, p.longitude), std::min<double>(box.min.latitude, p.latitude)};
          box.max = {std::max<double>(box.max.longitude, p.longitude), std::max<double>(box.max.latitude, p.latitude)};
        }
        ++i;
      }
      map_->SetPoints(byLine);
      // Points far from Germany (swapped values, a wrong zone) are brought into sight.
      map_->View().ShowGermany();
      if (box.min.latitude <= box.max.latitude) {
        const States::LonLat corners[] = {box.min, box.max, {box.min.longitude, box.max.latitude},
                                          {box.max.longitude, box.min.latitude}};
        ReachPositions(map_->View(), corners);
      }
    }
  }
  if (!in) {
    mapText_->setText(QStringLiteral("Nach dem Umrechnen stehen hier die Punkte auf der Karte."));
  } else if (runner_->Running() && !r) {
    mapText_->setText(QStringLiteral("Die Punkte erscheinen nach dem Umrechnen."));
  } else if (!done) {
    mapText_->setText(QStringLiteral("Nach dem Umrechnen stehen hier die Punkte auf der Karte."));
  } else if (!positions) {
    mapText_->setText(QStringLiteral("Die Punkte dieses Quellsystems kann die Karte nicht zeigen."));
  } else {
    const std::uint64_t count = positions->Count();
    QString text = QStringLiteral("%1 auf der Karte; ein Klick auf einen Punkt zeigt seine Zeile.")
                       .arg(count == 1 ? QStringLiteral("1 Punkt") : Number(count) + QStringLiteral(" Punkte"));
    if (r->lines > positions->Lines()) {
      text += QStringLiteral(" Die Karte zeigt nur die Punkte der ersten %1 Zeilen.").arg(Number(positions->Lines()));
    }
    mapText_->setText(text);
  }
}

void FileWindow::PointPicked(quint64 id) {
  const Input* in = Current();
  if (!in || !shownPositions_ || runner_->Running()) return;
  const std::uint64_t line = id + 1;
  if (const std::optional<GeoPosition> p = shownPositions_->At(line)) map_->SetPoint(p->latitude, p->longitude);
  ShowLine(line, false);
}

}  // namespace Windows
