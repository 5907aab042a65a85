#include "windows/point_map_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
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
  for (int i = 0; i < MaxHints; ++i) {
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("HintText_%1").arg(i));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setStyleSheet(QStringLiteral("QLabel { color: #7a4a00; background: #fff0d0; padding: 3px; }"));
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("CmdTakeHint_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { emit HintTaken(i); });
    auto* row = new QHBoxLayout;
    row->addWidget(text, 1);
    row->addWidget(button, 0, Qt::AlignTop);
    layout->addLayout(row);
    hintTexts_[i] = text;
    hintButtons_[i] = button;
  }
  ShowHints();
}

void PointMapPanel::StatesLoaded(std::shared_ptr<const States::StateMap> map) {
  states_ = std::move(map);
  checker_.emplace(*states_);
  if (input_) CheckInput(*input_);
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
  input_.reset();
  hints_.clear();
  map_->ClearPoints();
  ShowPlace();
  ShowHints();
}

void PointMapPanel::CheckInput(const Plausibility::Input& input) {
  input_ = input;
  hints_.clear();
  if (checker_) hints_ = checker_->Check(input).hints;
  if (hints_.size() > MaxHints) hints_.resize(MaxHints);
  ShowHints();
}

void PointMapPanel::ShowHints() {
  for (int i = 0; i < MaxHints; ++i) {
    const Plausibility::Hint* hint = i < static_cast<int>(hints_.size()) ? &hints_[i] : nullptr;
    hintTexts_[i]->setVisible(hint != nullptr);
    hintButtons_[i]->setVisible(hint && (hint->swapped || !hint->system.empty()));
    if (!hint) continue;
    hintTexts_[i]->setText(QStringLiteral("Hinweis: ") + FromUtf8(hint->text));
    if (hint->swapped) {
      hintButtons_[i]->setText(QStringLiteral("Vertauscht übernehmen"));
      hintButtons_[i]->setToolTip(QStringLiteral("Die beiden Werte vertauscht in die Felder übernehmen und umrechnen"));
    } else {
      hintButtons_[i]->setText(QStringLiteral("Als %1 umrechnen").arg(FromUtf8(hint->system)));
      hintButtons_[i]->setToolTip(QStringLiteral("Das Quellsystem wählen, in dem die Zahlen so gemeint sind, und umrechnen"));
    }
  }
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
