#include "feinstell.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls.h"
#include "dialog.h"
#include "pictures.h"
#include "platform_ui.h"
#include "shift_presets.h"
#include "show_err.h"
#include "twips.h"

namespace {

constexpr int ParamCount = 7;  // boxes in the order of Dialog::ShiftKeys: dx ... rotz

struct LabelSpec {
  const char* text;
  int width;  // twips
};
constexpr std::array<LabelSpec, ParamCount> ParamLabels = {{
    {"dx [m]", 795},
    {"dy [m]", 795},
    {"dz [m]", 795},
    {"dm ", 1005},
    {"rotx [sek]", 1005},
    {"roty [sek]", 795},
    {"rotz [sek]", 945},
}};

struct ButtonSpec {
  int index;
  int left, top, width, height;  // twips
};
constexpr std::array<ButtonSpec, 4> PresetButtons = {{
    {4, 2505, 525, 1275, 345},
    {1, 2490, 900, 1275, 345},
    {2, 2490, 1260, 1275, 345},
    {3, 2490, 1620, 1260, 345},
}};

const Ui::ShiftPreset* PresetOf(int index) {
  for (const Ui::ShiftPreset& p : Ui::ShiftPresets)
    if (p.index == index) return &p;
  return nullptr;
}

}  // namespace

FEinstell::FEinstell(QWidget* owner) : QDialog(owner, Ui::FixedFrameFlags(Qt::Dialog)) {
  Ui::Pictures::Load();
  setWindowTitle(QStringLiteral("Datum-Shift-Parameter Bessel -> WGS84"));
  setWindowIcon(QIcon(Ui::Pictures::Params));
  Ui::SetFormFont(this);
  setFixedSize(Ui::TwipsSize(5010, 3315));

  Label2 = Ui::AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Gebiet"),
                        Ui::TwipsRect(2745, 135, 900, 285));
  QFont heading(QStringLiteral("MS Sans Serif"));
  heading.setPointSizeF(9.75);
  heading.setBold(true);
  Label2->setFont(heading);
  QPalette blue = Label2->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Label2->setPalette(blue);

  for (int i = 0; i < ParamCount; ++i) {
    Label1[i] = Ui::AddLabel(this, Ui::ControlName(QStringLiteral("Label1"), i),
                             QString::fromLatin1(ParamLabels[i].text),
                             Ui::TwipsRect(360, 570 + 330 * i, ParamLabels[i].width, 195));
    Text1[i] = Ui::AddTextBox(this, Ui::ControlName(QStringLiteral("Text1"), i), QString(),
                              Ui::TwipsRect(1395, 555 + 330 * i, 750, 285));
  }

  cmd = new QButtonGroup(this);
  const QString cmdName = QStringLiteral("cmd");
  for (const ButtonSpec& b : PresetButtons) {
    QPushButton* button =
        Ui::AddButton(this, Ui::ControlName(cmdName, b.index),
                      QString::fromUtf8(PresetOf(b.index)->caption),
                      Ui::TwipsRect(b.left, b.top, b.width, b.height));
    cmd->addButton(button, b.index);
  }
  cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmdName, 9), Ui::Pictures::Cancel,
                                      QStringLiteral("Abbruch (alte Werte)"),
                                      Ui::TwipsRect(4065, 1350, 705, 765)),
                 9);
  cmd->addButton(Ui::AddPictureButton(this, Ui::ControlName(cmdName, 0), Ui::Pictures::Accept,
                                      QStringLiteral("neue Werte übernehmen"),
                                      Ui::TwipsRect(4065, 2250, 705, 765)),
                 0);
  // No button acts on the Enter key: a preset or an acceptance is always a
  // click of its own.
  for (QAbstractButton* button : cmd->buttons()) static_cast<QPushButton*>(button)->setAutoDefault(false);
  connect(cmd, &QButtonGroup::idClicked, this, &FEinstell::Cmd_Click);

  Form_Load();
}

void FEinstell::Open(QWidget* owner) {
  FEinstell window(owner);
  Ui::ShowModal(window);
}

void FEinstell::Form_Load() {
  for (int i = 0; i < ParamCount; ++i) {
    Text1[i]->setText(
        QString::fromStdString(Dialog::NumberText(Geoid::ShiftParams.*Dialog::ShiftKeys[i].field)));
  }
}

void FEinstell::Cmd_Click(int index) {
  try {
    if (index == 0) {
      TakeOver();
    } else if (index == 9) {
      reject();
    } else {
      ShowPreset(index);
    }
  } catch (...) {
    Ui::ShowErr(QStringLiteral("ini"));
  }
}

void FEinstell::ShowPreset(int index) {
  const Ui::ShiftPreset* preset = PresetOf(index);
  if (!preset) return;
  for (int i = 0; i < ParamCount; ++i) {
    Text1[i]->setText(
        QString::fromStdString(Dialog::NumberText(preset->values.*Dialog::ShiftKeys[i].field)));
  }
}

void FEinstell::TakeOver() {
  // Box by box: an unreadable box leaves the parameters before it taken over.
  for (int i = 0; i < ParamCount; ++i) {
    Geoid::ShiftParams.*Dialog::ShiftKeys[i].field =
        Dialog::LeadingNumber(Text1[i]->text().toStdString());
  }
  Dialog::StoreShiftParams(Geoid::ShiftParams);
  accept();
}
