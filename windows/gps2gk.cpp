/*
 * Builds a fixed-size window that projects a WGS84 latitude, longitude and height typed in degrees
 * and metres into Bessel Gauss-Krüger easting, northing and height. The layout and button wiring
 * follow the same pattern as the reverse window: labels, input boxes and result labels are placed
 * in twips, and three picture buttons share one group whose ids drive Cmd_Click. Form_Load loads
 * the datum-shift parameters at the end of construction. Convert turns the degrees into radians,
 * calls Geoid::WGS2GK with the fixed strip, and shows the three results.
 */
#include "gps2gk.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "box_value.h"
#include "controls.h"
#include "dialog.h"
#include "feinstell.h"
#include "fixed_text.h"
#include "geoid.h"
#include "pictures.h"
#include "show_err.h"
#include "twips.h"

namespace {

// The window always projects into this strip, whatever the longitude.
constexpr std::int16_t TargetStrip = 4;

}  // namespace

GPS2GK::GPS2GK(QWidget* parent) : QWidget(parent, Ui::FixedFrameFlags(Qt::Window)) {
  // Loading comes first because the window icon and the button pictures below are read from
  // Ui::Pictures.
  Ui::Pictures::Load();
  setWindowTitle(QStringLiteral("GPS2GK"));
  setWindowIcon(QIcon(Ui::Pictures::AppIcon));
  Ui::SetFormFont(this);
  setFixedSize(Ui::TwipsSize(5385, 2265));

  const QString label1 = QStringLiteral("Label1"), text1 = QStringLiteral("Text1"),
                label2 = QStringLiteral("Label2"), lb = QStringLiteral("Lb");
  Label1[0] = Ui::AddLabel(this, Ui::ControlName(label1, 0), QStringLiteral("Breite (grad)"),
                           Ui::TwipsRect(1140, 240, 1065, 195));
  // The preset latitude and longitude give a point that converts without any typing.
  Text1[0] = Ui::AddTextBox(this, Ui::ControlName(text1, 0), QStringLiteral("53.838273"),
                            Ui::TwipsRect(2250, 180, 1335, 285));
  Label1[1] = Ui::AddLabel(this, Ui::ControlName(label1, 1), QStringLiteral("Länge (grad)"),
                           Ui::TwipsRect(1140, 570, 1035, 195));
  Text1[1] = Ui::AddTextBox(this, Ui::ControlName(text1, 1), QStringLiteral("10.749587"),
                            Ui::TwipsRect(2250, 510, 1335, 285));
  Label1[2] = Ui::AddLabel(this, Ui::ControlName(label1, 2), QStringLiteral("Höhe (m)"),
                           Ui::TwipsRect(1140, 900, 795, 195));
  Text1[2] = Ui::AddTextBox(this, Ui::ControlName(text1, 2), QStringLiteral("0"),
                            Ui::TwipsRect(2250, 840, 1335, 285));

  Label2[0] = Ui::AddLabel(this, Ui::ControlName(label2, 0), QStringLiteral("Y-GK (m)"),
                           Ui::TwipsRect(1470, 1290, 675, 315));
  Lb[0] = Ui::AddResultLabel(this, Ui::ControlName(lb, 0), Ui::TwipsRect(2250, 1260, 1845, 285));
  Label2[1] = Ui::AddLabel(this, Ui::ControlName(label2, 1), QStringLiteral("X-GK (m)"),
                           Ui::TwipsRect(1470, 1657, 675, 255));
  Lb[1] = Ui::AddResultLabel(this, Ui::ControlName(lb, 1), Ui::TwipsRect(2250, 1590, 1845, 285));
  Label2[2] = Ui::AddLabel(this, Ui::ControlName(label2, 2), QStringLiteral("Z       (m)"),
                           Ui::TwipsRect(1470, 1965, 675, 255));
  Lb[2] = Ui::AddResultLabel(this, Ui::ControlName(lb, 2), Ui::TwipsRect(2250, 1920, 1845, 285));

  Cmd = new QButtonGroup(this);
  const QString cmd = QStringLiteral("Cmd");
  // The ids passed to addButton are the values Cmd_Click switches on; ids 1 and 3 are never used,
  // and any unknown id does nothing.
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 0), Ui::Pictures::Params,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(3765, 195, 705, 735)),
                 0);
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 4), Ui::Pictures::Start,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(4545, 195, 705, 765)),
                 4);
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 2), Ui::Pictures::Exit,
                                      QStringLiteral("neue Werte übernehmen"),
                                      Ui::TwipsRect(4575, 1215, 705, 765)),
                 2);
  connect(Cmd, &QButtonGroup::idClicked, this, &GPS2GK::Cmd_Click);

  // Called outside any try, so an error while loading the parameters propagates out of the
  // constructor rather than being shown by Cmd_Click.
  Form_Load();
}

void GPS2GK::Form_Load() { Dialog::LoadShiftParams(); }

void GPS2GK::Cmd_Click(int index) {
  try {
    switch (index) {
      case 0: FEinstell::Open(this); break;
      case 2: close(); break;
      case 4: Convert(); break;
      default: break;
    }
  } catch (...) {
    Ui::ShowErr(QStringLiteral("QZV"));
  }
}

void GPS2GK::Convert() {
  const double height = Ui::BoxValue(Text1[2]->text());
  // Degrees are divided by Geoid::DegPerRad to give the radians the conversion takes; for example,
  // the preset longitude 10.749587 becomes about 0.18762 and the latitude 53.838273 about 0.93966.
  const double lon = Ui::BoxValue(Text1[1]->text()) / Geoid::DegPerRad;
  const double lat = Ui::BoxValue(Text1[0]->text()) / Geoid::DegPerRad;
  double easting = 0, northing = 0, besselHeight = 0;
  // Latitude is passed before longitude, and the three results come back through the reference
  // parameters easting, northing and besselHeight.
  Geoid::WGS2GK(lat, lon, height, easting, northing, besselHeight, TargetStrip);

  // Easting, northing and height are all formatted with the same arguments, 9 and 3.
  const QString e = Ui::FixedText(easting, 9, 3);
  const QString n = Ui::FixedText(northing, 9, 3);
  const QString h = Ui::FixedText(besselHeight, 9, 3);
  // The labels are set only after all three strings exist, so a failure during formatting changes
  // none of them.
  Lb[0]->setText(e);
  Lb[1]->setText(n);
  Lb[2]->setText(h);
}
