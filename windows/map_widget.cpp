#include "windows/map_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "windows/map_view.h"

namespace Windows {

MapWidget::MapWidget(QWidget* parent) : QWidget(parent) { CreateControls(); }

void MapWidget::CreateControls() {
  view_ = new MapView(this);
  germany_ = new QPushButton(QStringLiteral("Ganz Deutschland"), this);
  germany_->setObjectName(QStringLiteral("CmdGermany"));
  germany_->setToolTip(QStringLiteral("Zeigt ganz Deutschland (Taste Pos1)"));
  meridians_ = new QCheckBox(QStringLiteral("GK-Mittelmeridiane"), this);
  meridians_->setObjectName(QStringLiteral("ChkMeridians"));
  meridians_->setToolTip(QStringLiteral("Die Mittelmeridiane der Gauß-Krüger-Streifen 2 bis 5 (6°, 9°, 12°, 15° O)"));
  utmBorder_ = new QCheckBox(QStringLiteral("UTM-Zonengrenze"), this);
  utmBorder_->setObjectName(QStringLiteral("ChkUtmBorder"));
  utmBorder_->setToolTip(QStringLiteral("Die Grenze der UTM-Zonen 32 und 33 (12° O)"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(germany_);
  controls->addWidget(meridians_);
  controls->addWidget(utmBorder_);
  controls->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(controls);
  layout->addWidget(view_, 1);

  connect(germany_, &QPushButton::clicked, view_, &MapView::ShowGermany);
  connect(meridians_, &QCheckBox::toggled, view_, &MapView::SetStripMeridiansShown);
  connect(utmBorder_, &QCheckBox::toggled, view_, &MapView::SetUtmBorderShown);
  connect(view_, &MapView::GuidesChanged, this, &MapWidget::ShowGuides);
  connect(view_, &MapView::PointClicked, this, &MapWidget::PointClicked);
  ShowGuides();
}

void MapWidget::ShowGuides() {
  const QSignalBlocker quietMeridians(meridians_);
  const QSignalBlocker quietBorder(utmBorder_);
  meridians_->setChecked(view_->StripMeridiansShown());
  utmBorder_->setChecked(view_->UtmBorderShown());
}

void MapWidget::SetMap(std::shared_ptr<const States::StateMap> map) { view_->SetMap(std::move(map)); }
void MapWidget::SetMapError(const QString& message) { view_->SetMapError(message); }
void MapWidget::SetPoint(double latitude, double longitude) { view_->SetPoint(latitude, longitude); }
void MapWidget::SetPoints(std::span<const States::LonLat> positions, std::span<const std::uint64_t> ids) {
  view_->SetPoints(positions, ids);
}
void MapWidget::ClearPoints() { view_->ClearPoints(); }

}  // namespace Windows
