/*
 * Builds a fixed-size window that turns a Gauss-Krüger point typed into three boxes into WGS84
 * latitude, longitude and height, shown in three result labels. The constructor lays out the
 * controls in twips and ties the three picture buttons to Cmd_Click through one button group. It
 * then calls Form_Load to load the datum-shift parameters. Cmd_Click dispatches on the button id,
 * and Convert reads the boxes, calls Geoid::GK2WGS84 and writes the formatted results, with any
 * exception from a click turned into one error message.
 */
#include "gk2gps.h"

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

GK2GPS::GK2GPS(QWidget* parent) : QWidget(parent, Ui::FixedFrameFlags(Qt::Window)) {
  // Pictures are loaded before the window icon and the button pictures below are taken from
  // Ui::Pictures.
  Ui::Pictures::Load();
  setWindowTitle(QStringLiteral("GK2GPS"));
  setWindowIcon(QIcon(Ui::Pictures::AppIcon));
  Ui::SetFormFont(this);
  setFixedSize(Ui::TwipsSize(5445, 2145));

  const QString label2 = QStringLiteral("Label2"), text1 = QStringLiteral("Text1"),
                label1 = QStringLiteral("Label1"), lb = QStringLiteral("Lb");
  Label2[0] = Ui::AddLabel(this, Ui::ControlName(label2, 0), QStringLiteral("Y-GK (m)"),
                           Ui::TwipsRect(825, 180, 675, 315));
  // The boxes start with a sample point, so the start button can convert something before anything
  // is typed.
  Text1[0] = Ui::AddTextBox(this, Ui::ControlName(text1, 0), QStringLiteral("4417782.688"),
                            Ui::TwipsRect(1740, 120, 1335, 285));
  Label2[1] = Ui::AddLabel(this, Ui::ControlName(label2, 1), QStringLiteral("X-GK (m)"),
                           Ui::TwipsRect(825, 480, 675, 255));
  Text1[1] = Ui::AddTextBox(this, Ui::ControlName(text1, 1), QStringLiteral("5968198.906"),
                            Ui::TwipsRect(1755, 450, 1335, 285));
  Label2[2] = Ui::AddLabel(this, Ui::ControlName(label2, 2), QStringLiteral("Z-GK (m)"),
                           Ui::TwipsRect(825, 810, 675, 255));
  Text1[2] = Ui::AddTextBox(this, Ui::ControlName(text1, 2), QStringLiteral("0"),
                            Ui::TwipsRect(1755, 780, 1335, 285));

  Label1[0] = Ui::AddLabel(this, Ui::ControlName(label1, 0), QStringLiteral("Breite (grad)"),
                           Ui::TwipsRect(645, 1170, 1065, 195));
  Lb[0] = Ui::AddResultLabel(this, Ui::ControlName(lb, 0), Ui::TwipsRect(1785, 1125, 1845, 285));
  Label1[1] = Ui::AddLabel(this, Ui::ControlName(label1, 1), QStringLiteral("Länge (grad)"),
                           Ui::TwipsRect(645, 1500, 1035, 195));
  Lb[1] = Ui::AddResultLabel(this, Ui::ControlName(lb, 1), Ui::TwipsRect(1785, 1455, 1845, 285));
  Label1[2] = Ui::AddLabel(this, Ui::ControlName(label1, 2), QStringLiteral("Höhe (m)"),
                           Ui::TwipsRect(645, 1845, 795, 195));
  Lb[2] = Ui::AddResultLabel(this, Ui::ControlName(lb, 2), Ui::TwipsRect(1785, 1785, 1845, 285));

  Cmd = new QButtonGroup(this);
  const QString cmd = QStringLiteral("Cmd");
  // The id given to addButton is the one idClicked passes to Cmd_Click, so the ids 0, 4 and 2 must
  // match the cases there; a button added under any other id would fall into the default case and
  // do nothing.
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 0), Ui::Pictures::Params,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(3765, 195, 705, 735)),
                 0);
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 4), Ui::Pictures::Start,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(4530, 180, 705, 765)),
                 4);
  Cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmd, 2), Ui::Pictures::Exit,
                                      QStringLiteral("neue Werte übernehmen"),
                                      Ui::TwipsRect(4575, 1215, 705, 765)),
                 2);
  connect(Cmd, &QButtonGroup::idClicked, this, &GK2GPS::Cmd_Click);

  // Form_Load runs last and outside any try, so a parameter error leaves the constructor as an
  // exception instead of reaching the error box in Cmd_Click.
  Form_Load();
}

void GK2GPS::Form_Load() { Dialog::LoadShiftParams(); }

void GK2GPS::Cmd_Click(int index) {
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

void GK2GPS::Convert() {
  // Text1[0] is the box labelled Y-GK and is read as the easting; Text1[1], labelled X-GK, is read
  // as the northing.
  const double height = Ui::BoxValue(Text1[2]->text());
  const double northing = Ui::BoxValue(Text1[1]->text());
  const double easting = Ui::BoxValue(Text1[0]->text());
  double lat = 0, lon = 0, wgsHeight = 0;
  Geoid::GK2WGS84(easting, northing, height, lat, lon, wgsHeight);

  // The angles come back in radians and are multiplied by Geoid::DegPerRad for display in degrees;
  // for example, 0.93966 rad becomes about 53.838.
  const QString latitude = Ui::FixedText(lat * Geoid::DegPerRad, 4, 10);
  const QString longitude = Ui::FixedText(lon * Geoid::DegPerRad, 4, 10);
  const QString h = Ui::FixedText(wgsHeight, 5, 3);
  // All three strings are built before any label changes, so an exception while formatting leaves
  // the previous results shown together.
  Lb[0]->setText(latitude);
  Lb[1]->setText(longitude);
  Lb[2]->setText(h);
}
