/*
 * Builds the conversion box of the file window and turns its controls into a FileJob. The
 * constructor creates the controls, looks for the parameter file once and then fits the visible
 * options to the chosen conversion. Every change of a control runs ShowOptions before it emits
 * Changed, so a listener that calls Job() sees the controls already made consistent, for example
 * the angle output reset to degrees. RefreshParams is called again from outside and emits Changed
 * only when the parameter file found is a different one. ShowCommand only displays the text it is
 * given.
 */
#include "windows/file_job_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <filesystem>

#include "geodesy/error.h"
#include "official/system_names.h"
#include "settings/file_locations.h"
#include "settings/shift_settings.h"
#include "settings/shift_value_problems.h"
#include "windows/text.h"

namespace Windows {
namespace {

// The entries of the conversion list, in the order of FileConversion.
constexpr const char* ConversionTitles[] = {
    "Krassowski-GK (S42/83) → Bessel-GK (DHDN), Helmert – krass2bessel",
    "WGS84 Breite/Länge → Bessel-GK (DHDN), Helmert – wgs2gk",
    "Bessel-GK (DHDN) → WGS84 Breite/Länge, Parameter aus GPS.ini – gk2wgs84",
    "Amtliche Transformation (BeTA2007, über PROJ) – transform",
};

// The strips offered; each entry shows its central meridian as 3 × strip, so 4 reads "4
// (Mittelmeridian 12° O)".
constexpr int Strips[] = {2, 3, 4, 5};
// The item data of the system list's entry that stands for a free EPSG code; choosing it shows the
// spin box, and SystemName swaps this text for the box's code.
constexpr const char* EpsgEntry = "EPSG:n";

// The list's text of a system: its name and its description up to the
// axes ("gk4 – DHDN / Gauß-Krüger Zone 4 (Bessel), EPSG:31468").
QString SystemTitle(const Official::SystemEntry& entry) {
  // Without a ';' find returns npos and substr keeps the whole description.
  const std::string shortDescription = entry.description.substr(0, entry.description.find(';'));
  return FromUtf8(entry.name + " – " + shortDescription);
}

// Each item carries the system's name as its data, which Job() passes on, and its full description
// as the tooltip; a `chosen` that is not in the list leaves no entry selected.
void FillSystems(QComboBox* list, const char* chosen) {
  for (const Official::SystemEntry& entry : Official::SystemList()) {
    list->addItem(SystemTitle(entry), FromUtf8(entry.name));
    list->setItemData(list->count() - 1, FromUtf8(entry.description), Qt::ToolTipRole);
  }
  list->setCurrentIndex(list->findData(QString::fromLatin1(chosen)));
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(28);
}

// A spin box for a free EPSG code, limited to 1024…999999 and starting at 4326; the prefix makes
// it read "EPSG:4326".
QSpinBox* EpsgBox(const QString& name) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(1024, 999999);
  box->setValue(4326);
  box->setPrefix(QStringLiteral("EPSG:"));
  return box;
}

// The label text after "Parameter ": the built-in values when no file was found; otherwise the
// file's values, its problems, or why it could not be read.
QString ParamsText(const std::string& iniPath) {
  if (iniPath.empty()) {
    return QStringLiteral(
        "eingebaute Werte (es gibt noch keine GPS.ini; im Fenster „Feineinstellung“ "
        "gespeicherte Werte gelten hier)");
  }
  try {
    const Settings::ShiftParamsReading reading = Settings::ReadShiftParams(iniPath);
    // If the file has problems, only the problems are shown, not values that may be partly wrong.
    if (!reading.problems.empty()) {
      return QStringLiteral("aus %1: %2")
          .arg(FromFilePath(iniPath), FromUtf8(Settings::ShiftProblemsText(iniPath, reading.problems)));
    }
    const Geodesy::ShiftParameters& p = reading.params;
    return QStringLiteral("aus %1: dx %2, dy %3, dz %4 m, dm %5 ppm, rx %6, ry %7, rz %8″")
        .arg(FromFilePath(iniPath))
        .arg(p.dx)
        .arg(p.dy)
        .arg(p.dz)
        .arg(p.dm)
        .arg(p.rotx)
        .arg(p.roty)
        .arg(p.rotz);
  } catch (const Geodesy::Error& e) {
    // A file that throws while being read is named together with the error's description instead
    // of its values.
    return QStringLiteral("aus %1: nicht lesbar (%2)").arg(FromFilePath(iniPath), FromUtf8(e.Description()));
  }
}

}  // namespace

// CreateControls must run first because RefreshParams writes to params_ and ShowOptions hides
// widgets. A Changed that RefreshParams emits here reaches no receiver, since none can be
// connected before the constructor returns.
FileJobPanel::FileJobPanel(std::string programFolder, QWidget* parent)
    : QGroupBox(QStringLiteral("Umrechnung"), parent), programFolder_(std::move(programFolder)) {
  setObjectName(QStringLiteral("JobPanel"));
  CreateControls();
  RefreshParams();
  ShowOptions();
}

void FileJobPanel::CreateControls() {
  auto* grid = new QGridLayout(this);
  conversion_ = new QComboBox;
  conversion_->setObjectName(QStringLiteral("CboConversion"));
  // The titles are added in ConversionTitles order, so an entry's index is the FileConversion
  // value that ShowOptions and Job() cast it to.
  for (const char* title : ConversionTitles) conversion_->addItem(FromUtf8(title));
  auto* conversionLabel = new QLabel(QStringLiteral("&Verfahren:"));
  conversionLabel->setBuddy(conversion_);
  grid->addWidget(conversionLabel, 0, 0);
  grid->addWidget(conversion_, 0, 1, 1, 3);

  stripLabel_ = new QLabel(QStringLiteral("Ziel&streifen:"));
  strip_ = new QComboBox;
  strip_->setObjectName(QStringLiteral("CboStrip"));
  // The item data is the bare strip number, which Job() reads back.
  for (const int s : Strips) strip_->addItem(QStringLiteral("%1 (Mittelmeridian %2° O)").arg(s).arg(3 * s), s);
  // Strip 3 is the start; the conversion handler below sets each conversion's own default.
  strip_->setCurrentIndex(strip_->findData(3));
  stripLabel_->setBuddy(strip_);
  ownStrip_ = new QCheckBox(QStringLiteral("jeder Punkt in seinem &eigenen Streifen"));
  ownStrip_->setObjectName(QStringLiteral("ChkOwnStrip"));
  auto* stripRow = new QHBoxLayout;
  stripRow->addWidget(strip_);
  stripRow->addWidget(ownStrip_);
  stripRow->addStretch();
  grid->addWidget(stripLabel_, 1, 0);
  grid->addLayout(stripRow, 1, 1, 1, 3);

  params_ = new QLabel;
  params_->setObjectName(QStringLiteral("Params"));
  params_->setWordWrap(true);
  params_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The parameter text has no label of its own in column 0 and spans the three value columns.
  grid->addWidget(params_, 2, 1, 1, 3);

  fromLabel_ = new QLabel(QStringLiteral("&Von:"));
  from_ = new QComboBox;
  from_->setObjectName(QStringLiteral("CboFrom"));
  FillSystems(from_, "gk4");
  fromLabel_->setBuddy(from_);
  fromEpsg_ = EpsgBox(QStringLiteral("EpsgFrom"));
  toLabel_ = new QLabel(QStringLiteral("&Nach:"));
  to_ = new QComboBox;
  to_->setObjectName(QStringLiteral("CboTo"));
  FillSystems(to_, "utm32");
  toLabel_->setBuddy(to_);
  toEpsg_ = EpsgBox(QStringLiteral("EpsgTo"));
  auto* fromRow = new QHBoxLayout;
  // Stretch 1 lets the system list take the free width while the EPSG box keeps its own size.
  fromRow->addWidget(from_, 1);
  fromRow->addWidget(fromEpsg_);
  auto* toRow = new QHBoxLayout;
  toRow->addWidget(toLabel_);
  toRow->addWidget(to_, 1);
  toRow->addWidget(toEpsg_);
  grid->addWidget(fromLabel_, 3, 0);
  grid->addLayout(fromRow, 3, 1);
  // The "Nach:" label sits inside its row, so the to-side spans columns 2 and 3 while the
  // from-side uses column 1.
  grid->addLayout(toRow, 3, 2, 1, 2);

  anglesLabel_ = new QLabel(QStringLiteral("&Winkel:"));
  angles_ = new QComboBox;
  angles_->setObjectName(QStringLiteral("CboAngles"));
  // The item data is the AngleOutput value as an int; Job() casts it back.
  angles_->addItem(QStringLiteral("Grad (53.838299)"), static_cast<int>(PointFile::AngleOutput::Degrees));
  angles_->addItem(QStringLiteral("Grad und Minuten (N53°50.297940')"),
                   static_cast<int>(PointFile::AngleOutput::Minutes));
  angles_->addItem(QStringLiteral("Grad, Minuten, Sekunden (N53°50'17.8764\")"),
                   static_cast<int>(PointFile::AngleOutput::Seconds));
  anglesLabel_->setBuddy(angles_);
  full_ = new QCheckBox(QStringLiteral("volle &Genauigkeit (17 Stellen)"));
  full_->setObjectName(QStringLiteral("ChkFull"));
  auto* outputRow = new QHBoxLayout;
  outputRow->addWidget(angles_);
  outputRow->addWidget(full_);
  outputRow->addStretch();
  grid->addWidget(anglesLabel_, 4, 0);
  grid->addLayout(outputRow, 4, 1, 1, 3);

  command_ = new QLineEdit;
  command_->setObjectName(QStringLiteral("Command"));
  command_->setReadOnly(true);
  command_->setToolTip(QStringLiteral("Derselbe Auftrag als Befehl für gkconv: markieren und kopieren"));
  QFont fixed = command_->font();
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  command_->setFont(fixed);
  auto* commandLabel = new QLabel(QStringLiteral("&Befehl:"));
  commandLabel->setBuddy(command_);
  grid->addWidget(commandLabel, 5, 0);
  grid->addWidget(command_, 5, 1, 1, 3);
  // Columns 1 and 2 share any extra width equally, so the from and to lists grow alike.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  // ShowOptions runs before Changed so that visibility, enabling and the angle reset are done
  // before listeners read Job().
  const auto changed = [this] {
    ShowOptions();
    emit Changed();
  };
  connect(conversion_, &QComboBox::currentIndexChanged, this, [this, changed](int index) {
    // Each conversion starts in its own default strip.
    const int strip = static_cast<FileConversion>(index) == FileConversion::WGS2GK ? 4 : 3;
    // The blocker keeps strip_'s own index signal from calling changed a second time, so a switch
    // of conversion gives one update.
    const QSignalBlocker block(strip_);
    strip_->setCurrentIndex(strip_->findData(strip));
    changed();
  });
  connect(strip_, &QComboBox::currentIndexChanged, this, changed);
  connect(ownStrip_, &QCheckBox::toggled, this, changed);
  connect(from_, &QComboBox::currentIndexChanged, this, changed);
  connect(to_, &QComboBox::currentIndexChanged, this, changed);
  connect(fromEpsg_, &QSpinBox::valueChanged, this, changed);
  connect(toEpsg_, &QSpinBox::valueChanged, this, changed);
  connect(angles_, &QComboBox::currentIndexChanged, this, changed);
  connect(full_, &QCheckBox::toggled, this, changed);
}

void FileJobPanel::ShowOptions() {
  const auto c = static_cast<FileConversion>(conversion_->currentIndex());
  const bool strip = c == FileConversion::Krass2Bessel || c == FileConversion::WGS2GK;
  const bool transform = c == FileConversion::Transform;
  stripLabel_->setVisible(strip);
  strip_->setVisible(strip);
  ownStrip_->setVisible(c == FileConversion::Krass2Bessel);
  // With each point in its own strip, the target strip is meaningless, so the list is greyed out,
  // though still shown.
  strip_->setEnabled(!(c == FileConversion::Krass2Bessel && ownStrip_->isChecked()));
  params_->setVisible(c == FileConversion::GK2WGS84);
  for (QWidget* w : std::initializer_list<QWidget*>{fromLabel_, from_, toLabel_, to_}) w->setVisible(transform);
  // An EPSG box shows only for a transform whose list is on the EPSG entry.
  fromEpsg_->setVisible(transform && from_->currentData().toString() == QLatin1String(EpsgEntry));
  toEpsg_->setVisible(transform && to_->currentData().toString() == QLatin1String(EpsgEntry));
  // Degrees and minutes for a target in latitude and longitude; they and
  // the full precision exclude each other.
  const QString to = to_->currentData().toString();
  // Example: a transform to "utm32" is not angular, so a choice of minutes is reset to degrees; a
  // transform to "etrs89", a free EPSG code or gk2wgs84 keeps it.
  const bool angularTarget =
      c == FileConversion::GK2WGS84 || (transform && (to == QLatin1String("etrs89") || to == QLatin1String(EpsgEntry)));
  // Index 0 is plain degrees, so a hidden list still gives Job() Degrees.
  if (!angularTarget && angles_->currentIndex() != 0) angles_->setCurrentIndex(0);
  anglesLabel_->setVisible(angularTarget);
  angles_->setVisible(angularTarget);
  angles_->setEnabled(angularTarget && !full_->isChecked());
  // Minutes or seconds grey out full precision, and full precision greys out the angle list, so at
  // most one of them leaves its default.
  full_->setEnabled(angles_->currentIndex() == 0);
}

// The list's name, or for the EPSG entry the box's code: with the box at 4326 the result is
// "EPSG:4326".
QString FileJobPanel::SystemName(const QComboBox* list, const QSpinBox* epsg) const {
  const QString name = list->currentData().toString();
  return name == QLatin1String(EpsgEntry) ? QStringLiteral("EPSG:%1").arg(epsg->value()) : name;
}

// Only the fields of the chosen kind are set; the others keep FileJob's defaults. Full precision
// and the angle output are always read from the controls.
FileJob FileJobPanel::Job() const {
  FileJob job;
  job.kind = static_cast<FileConversion>(conversion_->currentIndex());
  if (job.kind == FileConversion::Krass2Bessel || job.kind == FileConversion::WGS2GK) {
    job.strip = static_cast<std::int16_t>(strip_->currentData().toInt());
    // Own strips apply only to krass2bessel, even if the box was left checked before a switch to
    // wgs2gk.
    job.ownStrip = job.kind == FileConversion::Krass2Bessel && ownStrip_->isChecked();
  }
  if (job.kind == FileConversion::GK2WGS84) {
    // The parameter file found, or the built-in values named as --params.
    if (iniPath_.empty()) {
      job.params = BuiltInParams();
    } else {
      job.ini = iniPath_;
    }
  }
  if (job.kind == FileConversion::Transform) {
    job.from = ToUtf8(SystemName(from_, fromEpsg_));
    job.to = ToUtf8(SystemName(to_, toEpsg_));
  }
  job.full = full_->isChecked();
  job.angles = static_cast<PointFile::AngleOutput>(angles_->currentData().toInt());  // degrees unless offered
  return job;
}

void FileJobPanel::ShowCommand(const QString& command) {
  command_->setText(command);
  // Cursor at 0 so that the start of a long command is visible.
  command_->setCursorPosition(0);
}

// Only a profile path that exists is kept; exists with an error_code returns false on any error,
// so an unreadable location counts as no file. A file whose values changed but whose path did not
// gets a new label text and no Changed.
void FileJobPanel::RefreshParams() {
  const std::string read = Settings::LocateProfile(programFolder_).read;
  std::error_code ec;
  const std::string found = std::filesystem::exists(read, ec) ? read : std::string();
  const bool changed = found != iniPath_;
  iniPath_ = found;
  params_->setText(QStringLiteral("Parameter ") + ParamsText(iniPath_));
  if (changed) emit Changed();
}

}  // namespace Windows
