#include "windows/feinstell.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/box_value.h"
#include "windows/controls.h"
#include "numbers/number_text.h"
#include "windows/pictures.h"
#include "windows/platform_ui.h"
#include "windows/shift_presets.h"
#include "windows/show_err.h"
#include "windows/text.h"
#include "windows/twips.h"

namespace Windows {
namespace {

using K = ControlKind;

constexpr int AcceptButton = 0;
constexpr int CancelButton = 9;

// Three columns: the parameter labels, the seven boxes (box i holds
// parameter i of Settings::ShiftKeys: dx, dy, dz, dm, rotx, roty, rotz), the
// preset buttons under the heading "Gebiet"; the picture buttons at the far
// right.
constexpr ControlRow Controls[] = {
    {K::Heading, "Label2", -1, "Gebiet", nullptr, {2745, 135, 900, 285}},
    {K::Caption, "Label1", 0, "dx [m]", nullptr, {360, 570, 795, 195}},
    {K::TextBox, "Text1", 0, "", nullptr, {1395, 555, 750, 285}},
    {K::Caption, "Label1", 1, "dy [m]", nullptr, {360, 900, 795, 195}},
    {K::TextBox, "Text1", 1, "", nullptr, {1395, 885, 750, 285}},
    {K::Caption, "Label1", 2, "dz [m]", nullptr, {360, 1230, 795, 195}},
    {K::TextBox, "Text1", 2, "", nullptr, {1395, 1215, 750, 285}},
    {K::Caption, "Label1", 3, "dm ", nullptr, {360, 1560, 1005, 195}},
    {K::TextBox, "Text1", 3, "", nullptr, {1395, 1545, 750, 285}},
    {K::Caption, "Label1", 4, "rotx [sek]", nullptr, {360, 1890, 1005, 195}},
    {K::TextBox, "Text1", 4, "", nullptr, {1395, 1875, 750, 285}},
    {K::Caption, "Label1", 5, "roty [sek]", nullptr, {360, 2220, 795, 195}},
    {K::TextBox, "Text1", 5, "", nullptr, {1395, 2205, 750, 285}},
    {K::Caption, "Label1", 6, "rotz [sek]", nullptr, {360, 2550, 945, 195}},
    {K::TextBox, "Text1", 6, "", nullptr, {1395, 2535, 750, 285}},
    {K::CaptionButton, "cmd", 4, "BRD gesamt", nullptr, {2505, 525, 1275, 345}},
    {K::CaptionButton, "cmd", 1, "BRD gesamt 2", nullptr, {2490, 900, 1275, 345}},
    {K::CaptionButton, "cmd", 2, "BRD gesamt 3", nullptr, {2490, 1260, 1275, 345}},
    {K::CaptionButton, "cmd", 3, "NRW", nullptr, {2490, 1620, 1260, 345}},
    {K::Button, "cmd", CancelButton, Pictures::Cancel, "Abbruch (alte Werte)", {4065, 1350, 705, 765}},
    {K::Button, "cmd", AcceptButton, Pictures::Accept, "neue Werte übernehmen", {4065, 2250, 705, 765}},
};

// Where the parameter window catches an error, as its reports name it.
const QString TrapLocation = QStringLiteral("ini");

}  // namespace

FEinstell::FEinstell(QWidget* owner, Settings::ShiftSettings& settings, Ui& ui)
    : QDialog(owner, FixedFrameFlags(Qt::Dialog)),
      settings_(settings),
      ui_(ui),
      background_(QString::fromLatin1(Pictures::FEinstellBackground)) {
  Pictures::Load();
  setWindowTitle(QStringLiteral("Datum-Shift-Parameter Bessel -> WGS84"));
  setWindowIcon(QIcon(Pictures::Params));
  SetFormFont(this);
  setFixedSize(TwipsSize(5010, 3315));
  CreateControls();
  ShowProfileFile();
  // Owned by the calling window and so out of the task bar.
  KeepOutOfTaskBar(*this);
  Form_Load();
}

void FEinstell::ShowProfileFile() {
  // Which file "neue Werte übernehmen" writes (the one StoreShiftParams
  // writes), at the foot of the window; a long path is shortened in the
  // middle, the whole one is its tooltip.
  const QString path = QDir::toNativeSeparators(FromFilePath(settings_.IniPath));
  QLabel* label = AddLabel(this, QStringLiteral("Datei"), QString(), TwipsRect(360, 3060, 4410, 195));
  label->setText(label->fontMetrics().elidedText(QStringLiteral("Datei: ") + path, Qt::ElideMiddle, label->width()));
  label->setToolTip(QStringLiteral("Die Parameter werden gespeichert in %1").arg(path));
}

void FEinstell::CreateControls() {
  std::array<QPushButton*, CancelButton + 1> cmd{};  // the button array cmd
  for (const ControlRow& c : Controls) {
    QWidget* control = AddControl(this, c);
    if (c.kind == K::TextBox) {
      boxes_[c.index] = static_cast<QLineEdit*>(control);
    } else if (c.kind == K::CaptionButton || c.kind == K::Button) {
      cmd[c.index] = static_cast<QPushButton*>(control);
      // No button acts on the Enter key: a preset or an acceptance is
      // always a click of its own.
      cmd[c.index]->setAutoDefault(false);
    }
  }
  connect(cmd[AcceptButton], &QPushButton::clicked, this, &FEinstell::AcceptBoxes);
  connect(cmd[CancelButton], &QPushButton::clicked, this, &FEinstell::CloseWithoutTakingOver);
  for (const ShiftPreset& preset : ShiftPresets) {
    connect(cmd[preset.index], &QPushButton::clicked, this, [this, &preset] { ApplyPreset(preset); });
  }
}

void FEinstell::Open(QWidget* owner, Settings::ShiftSettings& settings, Ui& ui) {
  FEinstell window(owner, settings, ui);
  window.setWindowModality(Qt::ApplicationModal);
  ui.ShowModal(window);
}

void FEinstell::paintEvent(QPaintEvent*) { background_.Paint(*this); }

void FEinstell::Form_Load() { ShowParameters(settings_.ShiftParams); }

void FEinstell::AcceptBoxes() {
  RunTrapped(ui_, TrapLocation, [this] { TakeOver(); });
}

void FEinstell::CloseWithoutTakingOver() {
  RunTrapped(ui_, TrapLocation, [this] { reject(); });
}

void FEinstell::ApplyPreset(const ShiftPreset& preset) {
  RunTrapped(ui_, TrapLocation, [this, &preset] { ShowParameters(preset.values); });
}

void FEinstell::ShowParameters(const Geodesy::ShiftParameters& params) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setText(FromUtf8(Numbers::NumberText(params.*Settings::ShiftKeys[i].field)));
  }
}

void FEinstell::TakeOver() {
  // All seven boxes are read before anything changes: a box that is no
  // number (error 13) or beyond the range of a double (error 6) leaves the
  // parameters, the file and the window as they are.
  Geodesy::ShiftParameters params{};
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    params.*Settings::ShiftKeys[i].field = BoxValue(boxes_[i]->text());
  }
  // Written first, then taken over: a failed write changes nothing either.
  Settings::StoreShiftParams(settings_, params);
  accept();
}

}  // namespace Windows
