#include "windows/conversion_window.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "windows/background.h"
#include "windows/box_value.h"
#include "windows/controls.h"
#include "windows/feinstell.h"
#include "geodesy/geodesy.h"
#include "windows/load_error.h"
#include "windows/pictures.h"
#include "windows/platform_ui.h"
#include "windows/show_err.h"
#include "windows/text.h"
#include "windows/twips.h"

namespace Windows {
namespace {

// Where the conversion windows catch an error, as their reports name it.
const QString TrapLocation = QStringLiteral("QZV");

QString DifferenceText(double d) {
  const Geodesy::TextFormat f = Geodesy::DifferenceFormat;
  return QLatin1Char('(') + FixedText(d, f.W, f.D) + QLatin1Char(')');
}

}  // namespace

ConversionWindow::ConversionWindow(const ConversionForm& form, Settings::ShiftSettings& settings, Ui& ui,
                                   QWidget* parent)
    : QMainWindow(parent, FixedFrameFlags(form.inTaskBar ? Qt::Window : Qt::Dialog)),
      formTable_(form),
      settings_(settings),
      ui_(ui) {
  Pictures::Load();
  setObjectName(QString::fromLatin1(form.objectName));
  setWindowTitle(FromUtf8(form.caption));
  setWindowIcon(QIcon(Pictures::AppIcon));
  SetFormFont(this);

  form_ = new BackgroundForm(QString::fromLatin1(form.background), this);
  form_->setObjectName(QStringLiteral("form"));
  form_->setFixedSize(TwipsSize(form.clientWidth, form.clientHeight));
  setCentralWidget(form_);
  CreateControls();
  adjustSize();
  setFixedSize(size());
  if (!form.inTaskBar) KeepOutOfTaskBar(*this);

  Form_Load();
}

void ConversionWindow::CreateControls() {
  std::array<QPushButton*, ConvertButton + 1> cmd{};  // the button array Cmd
  for (const ControlRow& c : formTable_.controls) {
    QWidget* control = AddControl(form_, c);
    switch (c.kind) {
      case ControlKind::TextBox: inputs_[c.index] = static_cast<QLineEdit*>(control); break;
      case ControlKind::Result: results_[c.index] = static_cast<QLabel*>(control); break;
      case ControlKind::Difference: differences_[c.index] = static_cast<QLabel*>(control); break;
      case ControlKind::CheckBox: toDefaultStrip_ = static_cast<QCheckBox*>(control); break;
      case ControlKind::Button:
      case ControlKind::HiddenButton: cmd[c.index] = static_cast<QPushButton*>(control); break;
      default: break;
    }
  }
  connect(cmd[ConvertButton], &QPushButton::clicked, this, &ConversionWindow::ConvertPoint);
  connect(cmd[CloseButton], &QPushButton::clicked, this, &ConversionWindow::CloseWindow);
  connect(cmd[ParametersButton], &QPushButton::clicked, this, &ConversionWindow::OpenParameterWindow);
}

void ConversionWindow::Form_Load() {
  Settings::LoadShiftParams(settings_);
  ReportShiftProblems(ui_, settings_);
}

void ConversionWindow::ConvertPoint() {
  RunTrapped(ui_, TrapLocation, [this] { Convert(); });
}

void ConversionWindow::CloseWindow() {
  RunTrapped(ui_, TrapLocation, [this] { close(); });
}

void ConversionWindow::OpenParameterWindow() {
  RunTrapped(ui_, TrapLocation, [this] { FEinstell::Open(this, settings_, ui_); });
}

double ConversionWindow::BoxNumber(int i) const {
  // Latitude and longitude also as degrees and minutes, as receivers show them.
  if (formTable_.conversion->anglesIn && i < 2) {
    return AngleBoxValue(inputs_[i]->text(), i == 0 ? Numbers::AngleAxis::Latitude : Numbers::AngleAxis::Longitude);
  }
  return BoxValue(inputs_[i]->text());
}

Geodesy::StripRule ConversionWindow::TargetStrip() const {
  // Unticked, the start window's check box keeps the point in its own strip.
  const bool own = toDefaultStrip_ && !toDefaultStrip_->isChecked();
  return {own, formTable_.conversion->defaultStrip};
}

void ConversionWindow::Convert() {
  const Geodesy::ConversionKind& kind = *formTable_.conversion;
  std::array<double, 3> in{};
  for (const int i : formTable_.readOrder) in[i] = BoxNumber(i);
  const Geodesy::Converter converter(kind, TargetStrip(), settings_.ShiftParams);
  const std::int16_t strip = converter.TargetStrip(in[0]);
  std::array<double, 3> out{};
  converter.Convert(in, out);

  // Every text is formed before the first label changes.
  std::array<QString, 3> results, differences;
  for (int i = 0; i < 3; ++i) results[i] = FixedText(out[i], kind.results[i].W, kind.results[i].D);
  // The differences mean something only when the point stays in its strip;
  // otherwise the labels are blanked, so that no earlier point's
  // differences stand beside this result.  Only a form with difference
  // labels needs them.
  const bool sameStrip = std::floor(in[0] / Geodesy::StripMillions) == strip;
  if (differences_[0] && sameStrip) {
    for (int i = 0; i < 3; ++i) differences[i] = DifferenceText(out[i] - in[i]);
  }

  for (int i = 0; i < 3; ++i) results_[i]->setText(results[i]);
  for (int i = 0; i < 3; ++i) {
    if (differences_[i]) differences_[i]->setText(differences[i]);
  }
}

}  // namespace Windows
