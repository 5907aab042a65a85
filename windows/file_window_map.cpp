// The file window's map: after a run the converted points of the input
// shown, each where its line puts it (point_positions.h); a click on a
// point shows its line, selected in the table where the preview holds it,
// with its number and text under the results where it does not.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "official/official_error.h"
#include "official/system_names.h"
#include "plausibility/official_input.h"
#include "pointfile/classic_lines.h"
#include "pointfile/job.h"
#include "states/lon_lat.h"
#include "windows/file_job_panel.h"
#include "windows/file_runner.h"
#include "windows/file_window.h"
#include "windows/map_reach.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"
#include "windows/shared_state_map.h"
#include "windows/text.h"

namespace Windows {
namespace {

// Formats a count with German digit grouping, so 2345 becomes "2.345", for the texts under the map
// and in the hints.
QString Number(std::uint64_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

// Marks a line without a point. Every slot of `byLine` starts as NaN, so a line that holds no
// position stays NaN while each slot's index still equals its line's index.
constexpr double NoAngle = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Builds the map, the text under it, the hint label and the swap button. The map is fed from the
// shared state map of the program folder. `ShowHints` decides whether the hint label and the
// button are visible.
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
  hintText_ = new QLabel;
  hintText_->setObjectName(QStringLiteral("FileHint"));
  hintText_->setWordWrap(true);
  hintText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hintText_->setStyleSheet(QStringLiteral("QLabel { color: #7a4a00; background: #fff0d0; padding: 3px; }"));
  swapColumns_ = new QPushButton(QStringLiteral("Spalten tauschen und neu umrechnen"));
  swapColumns_->setObjectName(QStringLiteral("CmdSwapColumns"));
  swapColumns_->setToolTip(QStringLiteral("Die Spalten der beiden Werte vertauscht umrechnen (Rechts- und Hochwert, "
                                          "Breite und Länge)"));
  connect(swapColumns_, &QPushButton::clicked, this, &FileWindow::SwapColumns);
  layout->addWidget(map_, 1);
  layout->addWidget(mapText_);
  layout->addWidget(hintText_);
  layout->addWidget(swapColumns_, 0, Qt::AlignRight);
  return area;
}

// The dots are rebuilt only when the positions differ from `shownPositions_`, so calling this
// again for the same run keeps the map's view. The text under the map and the hints are updated on
// every call.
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
      // The box starts inverted, with min at 180/90 and max at -180/-90, so the first point sets
      // both corners. With no point, min.latitude stays above max.latitude and the test below
      // skips the zoom.
      States::LonLatBox box{{180, 90}, {-180, -90}};
      std::size_t i = 0;
      for (const LinePositions::Position& p : positions->ByLine()) {
        // A NaN latitude means the line gave no position; such a line adds nothing to the box.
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
        // The box is passed as its four corners, including the two mixed ones, after the view has
        // been set to Germany.
        const States::LonLat corners[] = {box.min, box.max, {box.min.longitude, box.max.latitude},
                                          {box.max.longitude, box.min.latitude}};
        ReachPositions(map_->View(), corners);
      }
    }
  }
  ShowHints(in);
  // The texts are chosen in order: no input; a run still going and no report for this input yet; a
  // report that is not Done (cancelled, stopped, failed); Done but without positions; otherwise
  // the count of points.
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
    // Positions cover only the first `positions->Lines()` lines. For example, a run of 100000
    // lines with positions for 20000 lines adds the note naming 20.000.
    if (r->lines > positions->Lines()) {
      text += QStringLiteral(" Die Karte zeigt nur die Punkte der ersten %1 Zeilen.").arg(Number(positions->Lines()));
    }
    mapText_->setText(text);
  }
}

// The hint label shows only for a Done run with `hinted` > 0 and at least one hint line. The swap
// button is hidden on every call. It is shown again only when a check of the first hinted point
// reports swapped values and no run is going.
void FileWindow::ShowHints(const Input* in) {
  const RunReport* r = in ? in->report.get() : nullptr;
  const bool hinted = r && r->outcome == RunReport::Outcome::Done && r->hinted > 0 && !r->hints.empty();
  hintText_->setVisible(hinted);
  swapColumns_->setVisible(false);
  if (!hinted) return;
  const ErrorLine& first = r->hints.front();
  hintText_->setText(QStringLiteral("Hinweis zu %1 außerhalb Deutschlands (zuerst Zeile %2): %3")
                         .arg(r->hinted == 1 ? QStringLiteral("1 Punkt") : Number(r->hinted) + QStringLiteral(" Punkten"),
                              Number(first.line), FromUtf8(first.reason)));
  // Without positions there is no first hinted point, so only the text is shown.
  const std::optional<LinePositions::HintedPoint> point = r->positions ? r->positions->FirstHinted() : std::nullopt;
  if (!point || runner_->Running()) return;
  for (const Plausibility::Hint& hint : HintsOf(*point)) {
    if (hint.swapped) swapColumns_->setVisible(true);
  }
}

// Returns no hints until the shared state map is loaded. The checker is dropped and rebuilt
// whenever the shared map pointer changes, so checks always run against the map currently loaded.
std::vector<Plausibility::Hint> FileWindow::HintsOf(const LinePositions::HintedPoint& point) {
  const std::shared_ptr<const States::StateMap> map = SharedStateMap(settings_.programFolder).Map();
  if (!map) return {};
  if (map != hintMap_) {
    checker_.reset();
    hintMap_ = map;
    checker_.emplace(*hintMap_);
  }
  const FileJob job = job_->Job();
  std::optional<Plausibility::Input> input;
  // For a Transform job the two values are read in the parsed source system. A source system that
  // `ParseSystem` rejects gives no hints instead of an error. Other job kinds build their input
  // from the classic conversion of the job.
  if (job.kind == FileConversion::Transform) {
    try {
      input = Plausibility::InputOf(Official::ParseSystem(job.from), point.values[0], point.values[1]);
    } catch (const Official::Error&) {
      return {};
    }
  } else {
    input = PointFile::ClassicInput(PointFile::ClassicConversion(job, {}), point.values);
  }
  // When no plausibility input could be built, there are no hints.
  return input ? checker_->Check(*input).hints : std::vector<Plausibility::Hint>();
}

// Finds the columns that hold First and Second, gives each the other's role, and converts the
// selected input again. If First is in column 1 and Second in column 2, column 2 becomes First and
// column 1 becomes Second. Nothing happens during a run or when either role is unassigned.
void FileWindow::SwapColumns() {
  Input* in = Current();
  if (!in || runner_->Running()) return;
  const std::vector<ColumnRole> roles = RolesOf(*in);
  const auto column = [&roles](ColumnRole role) {
    const auto at = std::find(roles.begin(), roles.end(), role);
    return at == roles.end() ? -1 : static_cast<int>(at - roles.begin());
  };
  const int first = column(ColumnRole::First);
  const int second = column(ColumnRole::Second);
  if (first < 0 || second < 0) return;
  ChooseRole(second, ColumnRole::First);
  ChooseRole(first, ColumnRole::Second);
  Convert(false);
}

void FileWindow::PointPicked(quint64 id) {
  const Input* in = Current();
  if (!in || !shownPositions_ || runner_->Running()) return;
  const std::uint64_t line = id + 1;
  if (const std::optional<GeoPosition> p = shownPositions_->At(line)) map_->SetPoint(p->latitude, p->longitude);
  ShowLine(line, false);
}

}  // namespace Windows
