#include "krass2gk.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

#include "box_value.h"
#include "controls.h"
#include "dialog.h"
#include "f2garmin.h"
#include "feinstell.h"
#include "fixed_text.h"
#include "geoid.h"
#include "gk2gps.h"
#include "gps2gk.h"
#include "load_error.h"
#include "pictures.h"
#include "show_err.h"
#include "twips.h"


namespace {

// Target strip when the check box "Ziel=3.Streifen" is ticked.
constexpr std::int16_t ThirdStrip = 3;

QString Difference(double d) { return QLatin1Char('(') + Ui::FixedText(d, 4, 1) + QLatin1Char(')'); }

}  // namespace

Krass2GK::Krass2GK(QWidget* parent) : QMainWindow(parent, Ui::FixedFrameFlags(Qt::Window)) {
  Ui::Pictures::Load();
  setWindowTitle(QStringLiteral("Krassovsky->Bessel"));
  setWindowIcon(QIcon(Ui::Pictures::AppIcon));
  Ui::SetFormFont(this);

  auto* form = new QWidget(this);
  form->setObjectName(QStringLiteral("form"));
  form->setFixedSize(Ui::TwipsSize(5385, 2370));
  setCentralWidget(form);

  const QString text1 = QStringLiteral("Text1"), label2 = QStringLiteral("Label2"),
                lb = QStringLiteral("Lb"), label1 = QStringLiteral("Label1");
  Text1[0] = Ui::AddTextBox(form, Ui::ControlName(text1, 0), QStringLiteral("4417807.78"),
                            Ui::TwipsRect(1320, 90, 1485, 285));
  Text1[1] = Ui::AddTextBox(form, Ui::ControlName(text1, 1), QStringLiteral("5968789.62"),
                            Ui::TwipsRect(1320, 420, 1485, 285));
  Text1[2] = Ui::AddTextBox(form, Ui::ControlName(text1, 2), QStringLiteral("0"),
                            Ui::TwipsRect(1320, 750, 1485, 285));
  Label2[5] = Ui::AddLabel(form, Ui::ControlName(label2, 5), QStringLiteral("Y-GK (m)"),
                           Ui::TwipsRect(570, 120, 825, 315));
  Label2[4] = Ui::AddLabel(form, Ui::ControlName(label2, 4), QStringLiteral("X-GK (m)"),
                           Ui::TwipsRect(570, 480, 795, 255));
  Label2[3] = Ui::AddLabel(form, Ui::ControlName(label2, 3), QStringLiteral("Z       (m)"),
                           Ui::TwipsRect(570, 795, 765, 255));
  Check1 = Ui::AddCheckBox(form, QStringLiteral("Check1"), QStringLiteral("Ziel=3.Streifen"), true,
                           Ui::TwipsRect(2970, 780, 1455, 315));

  Lb[0] = Ui::AddResultLabel(form, Ui::ControlName(lb, 0), Ui::TwipsRect(2250, 1260, 1845, 285));
  Lb[1] = Ui::AddResultLabel(form, Ui::ControlName(lb, 1), Ui::TwipsRect(2250, 1590, 1845, 285));
  Lb[2] = Ui::AddResultLabel(form, Ui::ControlName(lb, 2), Ui::TwipsRect(2250, 1920, 1845, 285));
  Label2[0] = Ui::AddLabel(form, Ui::ControlName(label2, 0), QStringLiteral("Y-GK (m)"),
                           Ui::TwipsRect(1470, 1290, 675, 315));
  Label2[1] = Ui::AddLabel(form, Ui::ControlName(label2, 1), QStringLiteral("X-GK (m)"),
                           Ui::TwipsRect(1470, 1657, 675, 255));
  Label2[2] = Ui::AddLabel(form, Ui::ControlName(label2, 2), QStringLiteral("Z       (m)"),
                           Ui::TwipsRect(1470, 1965, 675, 255));
  Label1[0] = Ui::AddCopyableLabel(form, Ui::ControlName(label1, 0),
                                   Ui::TwipsRect(210, 1200, 1035, 315));
  Label1[1] = Ui::AddCopyableLabel(form, Ui::ControlName(label1, 1),
                                   Ui::TwipsRect(210, 1530, 1035, 315));
  Label1[2] = Ui::AddCopyableLabel(form, Ui::ControlName(label1, 2),
                                   Ui::TwipsRect(210, 1830, 1035, 315));

  Cmd = new QButtonGroup(this);
  const QString cmd = QStringLiteral("Cmd");
  Cmd->addButton(Ui::AddPictureButton(form, Ui::ControlName(cmd, 4), Ui::Pictures::Start,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(4500, 450, 705, 765)),
                 4);
  Cmd->addButton(Ui::AddPictureButton(form, Ui::ControlName(cmd, 2), Ui::Pictures::Exit,
                                      QStringLiteral("neue Werte übernehmen"),
                                      Ui::TwipsRect(4500, 1470, 705, 765)),
                 2);
  QPushButton* parameters = Ui::AddPictureButton(form, Ui::ControlName(cmd, 0), Ui::Pictures::Params,
                                                 QStringLiteral("Abbruch (alte Werte)"),
                                                 Ui::TwipsRect(4200, -210, 705, 735));
  parameters->hide();
  Cmd->addButton(parameters, 0);
  connect(Cmd, &QButtonGroup::idClicked, this, &Krass2GK::Cmd_Click);

  CreateMenu();
  adjustSize();
  setFixedSize(size());

  Form_Load();
}

void Krass2GK::CreateMenu() {
  QMenu* windows = menuBar()->addMenu(QStringLiteral("&Fenster"));
  windows->setObjectName(QStringLiteral("menuFenster"));
  QAction* open = windows->addAction(QStringLiteral("GK → WGS84 (GK2GPS)"), this,
                                     [this] { OpenWindow<GK2GPS>(gk2gps); });
  open->setObjectName(QStringLiteral("actionGK2GPS"));
  open = windows->addAction(QStringLiteral("WGS84 → GK (GPS2GK)"), this,
                            [this] { OpenWindow<GPS2GK>(gps2gk); });
  open->setObjectName(QStringLiteral("actionGPS2GK"));
  open = windows->addAction(QStringLiteral("Routen → Garmin (ToGarmin)"), this,
                            [this] { OpenWindow<F2Garmin>(f2garmin); });
  open->setObjectName(QStringLiteral("actionF2Garmin"));
  windows->addSeparator();
  QAction* quit = windows->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("actionBeenden"));
}

template <class Window>
void Krass2GK::OpenWindow(QPointer<QWidget>& slot) {
  if (!slot) {
    try {
      slot = new Window();
    } catch (...) {
      QCoreApplication::exit(Ui::ReportLoadError());
      return;
    }
    slot->setAttribute(Qt::WA_DeleteOnClose);
    // Only the start window keeps the program running.
    slot->setAttribute(Qt::WA_QuitOnClose, false);
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
}

void Krass2GK::Form_Load() { Dialog::LoadShiftParams(); }

void Krass2GK::Cmd_Click(int index) {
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

void Krass2GK::Convert() {
  const double Y = Ui::BoxValue(Text1[0]->text());
  const double X = Ui::BoxValue(Text1[1]->text());
  const double H = Ui::BoxValue(Text1[2]->text());
  const std::int16_t k = Check1->isChecked() ? ThirdStrip : Geoid::StripOf(Y);
  double E = 0, N = 0, Hb = 0;
  Geoid::Krass2Bessel(Y, X, H, E, N, Hb, k);

  const std::array<QString, 3> results = {Ui::FixedText(E, 9, 3), Ui::FixedText(N, 9, 3),
                                           Ui::FixedText(Hb, 9, 3)};
  // The differences mean something only when the point stays in its strip.
  const bool sameStrip = std::floor(Y / Geoid::StripMillions) == k;
  std::array<QString, 3> differences;
  if (sameStrip) differences = {Difference(E - Y), Difference(N - X), Difference(Hb - H)};

  for (int i = 0; i < 3; ++i) Lb[i]->setText(results[i]);
  if (sameStrip)
    for (int i = 0; i < 3; ++i) Label1[i]->setText(differences[i]);
}
