#include "windows/point_map_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <span>

#include "states/constants.h"
#include "windows/map_reach.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"
#include "windows/state_map_source.h"
#include "windows/text.h"

namespace Windows {
namespace {

QString Kilometres(double metres) {
  const double km = metres / 1000.0;
  return QLocale(QLocale::German).toString(km, 'f', km < 10 ? 1 : 0) + QStringLiteral(" km");
}

}  // namespace

QString PlaceNote(const States::Place& place) {
  const QString tolerance = QStringLiteral("%1 m").arg(States::SimplificationTolerance, 0, 'f', 0);
  if (place.state == States::Outside) {
    if (place.nearBorder) {
      return QStringLiteral("an der Grenze Deutschlands (näher als %1): ob innerhalb oder außerhalb, ist nicht sicher")
          .arg(tolerance);
    }
    if (std::isnan(place.borderDistance)) return QString();
    return QStringLiteral("%1 von der Grenze Deutschlands").arg(Kilometres(place.borderDistance));
  }
  if (place.nearBorder) {
    return QStringLiteral("an einer Landesgrenze (näher als %1): das Land ist nicht sicher").arg(tolerance);
  }
  if (place.lakeConstance) return QStringLiteral("im Bodensee, dessen Aufteilung kein Vertrag festlegt");
  if (place.water) return QStringLiteral("in den Gewässern des Landes (Küstenmeer, Bodden, Mündung)");
  return QString();
}

PointMapPanel::PointMapPanel(StateMapSource& source, QWidget* parent) : QWidget(parent) {
  CreateControls();
  if (source.Map()) {
    StatesLoaded(source.Map());
  } else if (!source.Error().isEmpty()) {
    StatesFailed(source.Error());
  } else {
    connect(&source, &StateMapSource::Loaded, this, &PointMapPanel::StatesLoaded);
    connect(&source, &StateMapSource::Failed, this, &PointMapPanel::StatesFailed);
  }
  source.Feed(*map_);
  ShowPlace();
}

void PointMapPanel::CreateControls() {
  setObjectName(QStringLiteral("PointMap"));
  map_ = new MapWidget(this);
  map_->setObjectName(QStringLiteral("Map"));
  auto* caption = new QLabel(QStringLiteral("Lage:"), this);
  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("PointState"));
  state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = state_->font();
  bold.setBold(true);
  state_->setFont(bold);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("PointStateNote"));
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* place = new QHBoxLayout;
  place->addWidget(caption);
  place->addWidget(state_);
  place->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(map_, 1);
  layout->addLayout(place);
  layout->addWidget(note_);
}

void PointMapPanel::StatesLoaded(std::shared_ptr<const States::StateMap> map) {
  states_ = std::move(map);
  ShowPlace();
  if (point_) BringIntoView(point_->latitude, point_->longitude);
}

void PointMapPanel::StatesFailed(const QString& message) {
  failure_ = message;
  ShowPlace();
}

void PointMapPanel::ShowApproximatePoint(double latitude, double longitude) {
  ShowPoint(latitude, longitude);
  approximate_ = true;
  ShowPlace();
}

void PointMapPanel::ShowPoint(double latitude, double longitude) {
  point_ = States::LonLat{longitude, latitude};
  approximate_ = false;
  map_->SetPoint(latitude, longitude);
  // A view moved out to an earlier point far away goes back to Germany first.
  if (movedAway_) map_->View().ShowGermany();
  movedAway_ = false;
  if (states_) BringIntoView(latitude, longitude);
  ShowPlace();
}

void PointMapPanel::ClearPoint() {
  point_.reset();
  map_->ClearPoints();
  ShowPlace();
}

void PointMapPanel::ShowPlace() {
  if (!point_) {
    state_->setText(QStringLiteral("–"));
    note_->setText(QString());
    return;
  }
  if (!states_) {
    state_->setText(QString());
    note_->setText(failure_.isEmpty() ? QStringLiteral("Die Ländergrenzen werden geladen …") : failure_);
    return;
  }
  const States::Place place = states_->Find(point_->latitude, point_->longitude);
  state_->setText(FromUtf8(States::DisplayName(place)));
  QStringList notes;
  if (approximate_) notes << QStringLiteral("ungefähre Lage des nicht umgerechneten Punkts (nur die Abbildung, ohne Datumsübergang)");
  if (const QString note = PlaceNote(place); !note.isEmpty()) notes << note;
  note_->setText(notes.join(QStringLiteral("; ")));
}

void PointMapPanel::BringIntoView(double latitude, double longitude) {
  const States::LonLat point{longitude, latitude};
  if (ReachPositions(map_->View(), std::span(&point, 1))) movedAway_ = true;
}

}  // namespace Windows
