/*
 * Builds the GK ↔ ETRS89/UTM window from tables of twip rectangles: a fixed form, then one row of
 * controls per overview row and per height kind. Convert reads the boxes through BoxNumber and
 * BoxHeight, builds the overview with transformer_, compares it with the quick conversion, shows
 * both and the map point, and only then stores the overview in converted_. Every failure blanks
 * the results, through ShowFailure or the catch-all. SourceChanged reads converted_ to refill the
 * boxes with the same point in a newly chosen system. CreateControls must run before
 * FillSourceList and PlaceMap, because both use widgets it creates.
 */
#include "windows/official_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "windows/box_value.h"
#include "windows/controls.h"
#include "geodesy/error.h"
#include "official/official_error.h"
#include "windows/load_error.h"
#include "windows/pictures.h"
#include "windows/point_map_panel.h"
#include "official/quick_comparison.h"
#include "windows/show_err.h"
#include "windows/text.h"
#include "windows/twips.h"

namespace Windows {
namespace {

using K = ControlKind;

// Client area [twips].
constexpr int FormWidth = 11760;
constexpr int FormHeight = 9000;

// What a control of the fixed part is to the window.
enum class Role {
  Label,          // a caption the window never changes
  Source,         // the list of systems to enter a point in
  InputName,      // the caption of input box `index`
  Input,          // input box `index`: 0, 1 the coordinates, 2 the height
  HeightKind,     // the list of the kinds of the height
  Place,          // the point's state and grid
  ConvertButton,
  CloseButton,
  Operations,     // the operations behind the overview
  Quick,          // the distance to the quick conversion
  Message,        // what went wrong, in red
};

// The role decides which member of the window receives the widget that AddControl makes from
// `row`.
struct FixedControl {
  Role role;
  ControlRow row;
};

// Rows are created in this order. Only InputName and Input rows carry an index (0–2), which picks
// the slot in inputNames_ or inputs_; -1 marks a control that no array holds. The two Text1
// defaults put a sample point in the boxes.
constexpr FixedControl FixedControls[] = {
    {Role::Label, {K::Caption, "LabelSource", -1, "Quellsystem", nullptr, {120, 150, 1500, 255}}},
    {Role::Source, {K::ComboBox, "CboSource", -1, "", nullptr, {1680, 90, 6600, 330}}},
    {Role::InputName, {K::Caption, "LabelInput", 0, "", nullptr, {120, 570, 1500, 255}}},
    {Role::Input, {K::TextBox, "Text1", 0, "4417782.688", nullptr, {1680, 510, 2400, 285}}},
    {Role::InputName, {K::Caption, "LabelInput", 1, "", nullptr, {120, 930, 1500, 255}}},
    {Role::Input, {K::TextBox, "Text1", 1, "5968198.906", nullptr, {1680, 870, 2400, 285}}},
    {Role::Label, {K::Caption, "LabelHeight", -1, "Höhe (m)", nullptr, {6120, 570, 1200, 255}}},
    {Role::Input, {K::TextBox, "Text1", 2, "", nullptr, {7380, 510, 1500, 285}}},
    {Role::Label, {K::Caption, "LabelHeightKind", -1, "Höhenart", nullptr, {6120, 930, 1200, 255}}},
    {Role::HeightKind, {K::ComboBox, "CboHeightKind", -1, "", nullptr, {7380, 870, 2640, 330}}},
    {Role::ConvertButton, {K::CaptionButton, "CmdConvert", -1, "Umrechnen", nullptr, {4320, 690, 1500, 375}}},
    {Role::CloseButton, {K::CaptionButton, "CmdClose", -1, "Schließen", nullptr, {10140, 690, 1500, 375}}},
    {Role::Label, {K::Heading, "Heading", -1, "Der Punkt in allen Systemen (amtliche Transformationen)", nullptr,
                   {120, 1350, 9000, 300}}},
    {Role::Label, {K::Caption, "HeaderSystem", -1, "System", nullptr, {120, 1740, 3300, 255}}},
    {Role::Label, {K::Caption, "HeaderFirst", -1, "Rechts-/Ostwert, Breite", nullptr, {3480, 1740, 2940, 255}}},
    {Role::Label, {K::Caption, "HeaderSecond", -1, "Hoch-/Nordwert, Länge", nullptr, {6540, 1740, 2940, 255}}},
    {Role::Label, {K::Caption, "HeaderAccuracy", -1, "Genauigkeit", nullptr, {9660, 1740, 2000, 255}}},
    {Role::Place, {K::Caption, "Place", -1, "", nullptr, {120, 6420, 11520, 255}}},
    {Role::Operations, {K::Caption, "Operations", -1, "", nullptr, {120, 6750, 11520, 1200}}},
    {Role::Quick, {K::Caption, "Quick", -1, "", nullptr, {120, 7980, 11520, 300}}},
    {Role::Message, {K::Caption, "Message", -1, "", nullptr, {120, 8310, 11520, 600}}},
};

// The columns of the overview's rows: the system, each value with its copy
// button, the accuracy; one row every RowStep twips from FirstRowTop.
struct Column {
  ControlKind kind;
  const char* array;
  const char* text;
  // topOffset 30 lowers the 255-twip captions so that they sit centred beside the 285-twip value
  // boxes of the same row.
  int left, width, topOffset, height;
};
// CreateControls reaches these by position: 0 the title, 1+2v the value and 2+2v the copy button
// for v = 0, 1, and 5 the accuracy. Reordering the entries breaks that arithmetic.
constexpr Column RowColumns[] = {
    {K::Caption, "System", "", 120, 3300, 30, 255},
    {K::Result, "Value1", "", 3480, 2040, 0, 285},
    {K::CaptionButton, "Copy1", "Kopieren", 5550, 870, 0, 285},
    {K::Result, "Value2", "", 6540, 2040, 0, 285},
    {K::CaptionButton, "Copy2", "Kopieren", 8610, 870, 0, 285},
    {K::Caption, "Accuracy", "", 9660, 2000, 30, 255},
};
// Row 3's value box lies at 2040 + 3 × 390 = 3210 twips, and its caption 30 twips lower at 3240.
constexpr int FirstRowTop = 2040;
constexpr int RowStep = 390;

// The control's array index is the row, so each column forms one control array across all rows.
ControlRow RowControl(const Column& c, int row) {
  return {c.kind, c.array, row, c.text, nullptr,
          {c.left, FirstRowTop + row * RowStep + c.topOffset, c.width, c.height}};
}

// The rows of the heights below the overview: the kind, the value with its
// copy button, the accuracy over the second value's column and beyond.
constexpr Column HeightColumns[] = {
    {K::Caption, "HeightTitle", "", 120, 3300, 30, 255},
    {K::Result, "HeightValue", "", 3480, 2040, 0, 285},
    {K::CaptionButton, "HeightCopy", "Kopieren", 5550, 870, 0, 285},
    {K::Caption, "HeightAccuracy", "", 6540, 5100, 30, 255},
};
// With three height rows, the last one's box lies at 5250 + 2 × 390 = 6030 and ends at 6315, above
// the Place line at 6420.
constexpr int FirstHeightRowTop = 5250;

ControlRow HeightControl(const Column& c, int row) {
  return {c.kind, c.array, row, c.text, nullptr,
          {c.left, FirstHeightRowTop + row * RowStep + c.topOffset, c.width, c.height}};
}

// An error in an input box, named by the box's caption.
class BoxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The row of the overview that holds a point in the system of `choice`;
// none for a system the overview lacks (RD/83).
std::optional<Official::OverviewRow> RowOf(const Official::SourceChoice& choice) {
  // Only the families and zones handled here have an overview row. A UTM zone other than 32 or 33,
  // and every other family, yield none, and SourceChanged then empties the boxes.
  switch (choice.system.family) {
    case Official::Family::DhdnGaussKrueger: return Official::DhdnOwnZoneRow;
    case Official::Family::Pulkovo83GaussKrueger: return Official::S42Row;
    case Official::Family::Etrs89Geographic: return Official::Etrs89DegreesRow;
    case Official::Family::Etrs89Utm:
      if (choice.system.zone == 32) return Official::Utm32Row;
      if (choice.system.zone == 33) return Official::Utm33Row;
      return std::nullopt;
    case Official::Family::Utmref: return Official::UtmrefRow;
    default: return std::nullopt;
  }
}

// One line per operation, joined with newlines; an empty list gives the empty text.
QString JoinLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& line : lines) list << FromUtf8(line);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

OfficialWindow::OfficialWindow(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent)
    : QMainWindow(parent, Qt::Window), settings_(settings), ui_(ui) {
  // The pictures are loaded first, because the window icon is taken from them on the next lines.
  Pictures::Load();
  setObjectName(QStringLiteral("OfficialWindow"));
  setWindowTitle(QStringLiteral("GK ↔ ETRS89/UTM"));
  setWindowIcon(QIcon(Pictures::AppIcon));
  SetFormFont(this);

  auto* form = new QWidget(this);
  form->setObjectName(QStringLiteral("form"));
  // Twips are turned into pixels, so the form keeps the fixed layout of the tables whatever the
  // window size.
  form->setFixedSize(TwipsSize(FormWidth, FormHeight));
  setCentralWidget(form);
  // CreateControls sets source_, which FillSourceList fills. PlaceMap then takes the finished form
  // out of the central slot and sets it beside the map.
  CreateControls();
  FillSourceList();
  PlaceMap();
  adjustSize();

  // The parameters are loaded after the window is built, so any problem ReportShiftProblems names
  // through ui_ comes from a complete window.
  Settings::LoadShiftParams(settings_);
  ReportShiftProblems(ui_, settings_);
}

OfficialWindow::~OfficialWindow() = default;

void OfficialWindow::CreateControls() {
  QWidget* form = centralWidget();
  QPushButton* convertButton = nullptr;
  QPushButton* closeButton = nullptr;
  // Each control is made in table order; the switch keeps the pointers that the window later reads
  // or changes.
  for (const FixedControl& c : FixedControls) {
    QWidget* control = AddControl(form, c.row);
    switch (c.role) {
      case Role::Label: break;
      case Role::Source: source_ = static_cast<QComboBox*>(control); break;
      case Role::InputName: inputNames_[c.row.index] = static_cast<QLabel*>(control); break;
      case Role::Input: inputs_[c.row.index] = static_cast<QLineEdit*>(control); break;
      case Role::HeightKind: heightKind_ = static_cast<QComboBox*>(control); break;
      case Role::Place: place_ = static_cast<QLabel*>(control); break;
      case Role::ConvertButton: convertButton = static_cast<QPushButton*>(control); break;
      case Role::CloseButton: closeButton = static_cast<QPushButton*>(control); break;
      case Role::Operations: operations_ = static_cast<QLabel*>(control); break;
      case Role::Quick: quick_ = static_cast<QLabel*>(control); break;
      case Role::Message: message_ = static_cast<QLabel*>(control); break;
    }
  }
  // The buttons are connected after the loop because they are only held in locals until the table
  // has been walked.
  connect(convertButton, &QPushButton::clicked, this, &OfficialWindow::Convert);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  // textEdited fires on typing, not on setText, so SourceChanged and TakeHint can refill the boxes
  // without this reset; TakeHint resets converted_ itself.
  for (QLineEdit* box : inputs_) {
    connect(box, &QLineEdit::returnPressed, this, &OfficialWindow::Convert);
    // the boxes no longer hold the converted point
    connect(box, &QLineEdit::textEdited, this, [this] { converted_.reset(); });
  }
  // The four text lines wrap, start at the top left and can be selected for copying, but not
  // edited.
  for (QLabel* line : {place_, operations_, quick_, message_}) {
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  // Only the message line gets red text; its palette is copied, changed and set back.
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  message_->setPalette(red);

  // The overview rows are created here, after the fixed table, so they follow it in the form's
  // order of creation.
  for (int r = 0; r < Official::OverviewRowCount; ++r) {
    Row& row = rows_[r];
    row.title = static_cast<QLabel*>(AddControl(form, RowControl(RowColumns[0], r)));
    for (int v = 0; v < 2; ++v) {
      row.values[v] = static_cast<QLabel*>(AddControl(form, RowControl(RowColumns[1 + 2 * v], r)));
      row.copy[v] = static_cast<QPushButton*>(AddControl(form, RowControl(RowColumns[2 + 2 * v], r)));
      // r and v are captured by value, so each button copies its own label at the time it is
      // clicked.
      connect(row.copy[v], &QPushButton::clicked, this, [this, r, v] { Copy(r, v); });
    }
    row.accuracy = static_cast<QLabel*>(AddControl(form, RowControl(RowColumns[5], r)));
  }
  // UTMREF is one text.
  rows_[Official::UtmrefRow].values[1]->hide();
  rows_[Official::UtmrefRow].copy[1]->hide();
  // Row k is titled for the k-th entry of HeightChoices, so HeightChoices must have at least as
  // many entries as heightRows_ has rows.
  for (std::size_t k = 0; k < heightRows_.size(); ++k) {
    const int r = static_cast<int>(k);
    HeightRow& row = heightRows_[k];
    row.title = static_cast<QLabel*>(AddControl(form, HeightControl(HeightColumns[0], r)));
    row.title->setText(FromUtf8(Official::HeightTitle(Official::HeightChoices()[k])));
    row.value = static_cast<QLabel*>(AddControl(form, HeightControl(HeightColumns[1], r)));
    row.copy = static_cast<QPushButton*>(AddControl(form, HeightControl(HeightColumns[2], r)));
    row.copy->setToolTip(row.title->text() + QStringLiteral(" kopieren"));
    connect(row.copy, &QPushButton::clicked, this,
            [this, k] { QGuiApplication::clipboard()->setText(heightRows_[k].value->text()); });
    row.accuracy = static_cast<QLabel*>(AddControl(form, HeightControl(HeightColumns[3], r)));
  }
  for (Official::HeightKind kind : Official::HeightChoices()) {
    // The list order must match HeightChoices, because BoxHeight maps the current index back
    // through that list rather than through the stored item data.
    heightKind_->addItem(FromUtf8(Official::HeightKindText(kind)), static_cast<int>(kind));
  }
  // This runs before PlaceMap, while map_ is still null; ClearResults guards that.
  ClearResults();
}

void OfficialWindow::FillSourceList() {
  for (const Official::SourceChoice& choice : Official::SourceChoices()) {
    // Each entry's item data is the choice's key as Latin-1 text.
    source_->addItem(FromUtf8(choice.title), QString::fromLatin1(choice.key));
  }
  // The signal is connected only after filling, so the index changes while items are added do not
  // run SourceChanged.
  connect(source_, &QComboBox::currentIndexChanged, this, &OfficialWindow::SourceChanged);
  ShowSourceNames();
}

void OfficialWindow::ShowSourceNames() {
  // The index comes straight from the combo box into SourceChoices, so the list must stay filled
  // in that order.
  const Official::SourceChoice& choice = Official::SourceChoices()[source_->currentIndex()];
  inputNames_[0]->setText(FromUtf8(choice.firstName));
  inputNames_[1]->setText(FromUtf8(choice.secondName));
  // A source of one text (UTMREF) has one box.
  const bool two = *choice.secondName != '\0';
  inputNames_[1]->setVisible(two);
  inputs_[1]->setVisible(two);
}

void OfficialWindow::SourceChanged() {
  ShowSourceNames();
  // Numbers of the system chosen before would be read in the new one: the
  // boxes take the same point in the new system, or are emptied.
  const std::optional<Official::OverviewRow> row = RowOf(Official::SourceChoices()[source_->currentIndex()]);
  // There is an entry only if a point was converted and the new system has a row; for example,
  // after a conversion, switching to UTM zone 33 fills the boxes from Utm33Row.
  const Official::OverviewEntry* entry = converted_ && row ? &converted_->entries[*row] : nullptr;
  inputs_[0]->setText(entry ? FromUtf8(entry->first) : QString());
  inputs_[1]->setText(entry ? FromUtf8(entry->second) : QString());
  // The results belong to a point of the system chosen before.
  ClearResults();
  message_->clear();
}

double OfficialWindow::BoxNumber(int i) const {
  try {
    // Latitude and longitude in every form the GPS2GK boxes take.
    const Official::SourceChoice& choice = Official::SourceChoices()[source_->currentIndex()];
    if (choice.system.family == Official::Family::Etrs89Geographic) {
      // In the geographic system, box 0 is read as a latitude and box 1 as a longitude.
      return AngleBoxValue(inputs_[i]->text(), i == 0 ? Numbers::AngleAxis::Latitude : Numbers::AngleAxis::Longitude);
    }
    return BoxValue(inputs_[i]->text());
  } catch (const Geodesy::Error& e) {
    // The message names the box by its caption and quotes the text with the error's description
    // and number.
    throw BoxError(ToUtf8(QStringLiteral("Im Feld „%1“ steht keine gültige Zahl: „%2“ (%3, Fehler %4).")
                              .arg(inputNames_[i]->text(), inputs_[i]->text(), FromUtf8(e.Description()))
                              .arg(e.Number())));
  }
}

std::optional<Official::HeightInput> OfficialWindow::BoxHeight() const {
  // An empty box or one holding only blanks means no height, which is not an error.
  if (inputs_[2]->text().trimmed().isEmpty()) return std::nullopt;
  try {
    return Official::HeightInput{BoxValue(inputs_[2]->text()),
                                 Official::HeightChoices()[static_cast<std::size_t>(heightKind_->currentIndex())]};
  } catch (const Geodesy::Error& e) {
    throw BoxError(ToUtf8(QStringLiteral("Im Feld „Höhe (m)“ steht keine gültige Zahl: „%1“ (%2, Fehler %3).")
                              .arg(inputs_[2]->text(), FromUtf8(e.Description()))
                              .arg(e.Number())));
  }
}

void OfficialWindow::Convert() {
  try {
    const Official::SourceChoice& choice = Official::SourceChoices()[source_->currentIndex()];
    // UTMREF text takes its own path, but it runs inside this try, so its errors reach the same
    // handlers.
    if (choice.system.family == Official::Family::Utmref) return ConvertUtmref();
    // The height is not part of the point; it goes to MakeOverview separately as `height`.
    const Official::Point point{BoxNumber(0), BoxNumber(1), 0.0};
    const std::optional<Official::HeightInput> height = BoxHeight();
    // The first value selects the concrete system; for a Gauss-Krüger choice the zone is taken
    // from the easting.
    const Official::System source = Official::SourceSystem(choice, point.first);
    const Official::Overview overview = Official::MakeOverview(transformer_, source, point, height);
    const Official::QuickComparison quick =
        Official::CompareWithQuickWay(transformer_, source, point, settings_.ShiftParams);
    ShowOverview(overview, FromUtf8(Official::QuickSentence(quick)));
    ShowOnMap(source, point);
    // converted_ is set only after everything has been shown, so a throw part-way leaves it empty.
    converted_ = overview;
  } catch (const BoxError& e) {
    ShowFailure(FromUtf8(e.what()));
  } catch (const Official::Error& e) {
    ShowFailure(FromUtf8(e.what()));
    // The entered numbers are placed by projection alone, which also asks the panel for
    // plausibility hints.
    ShowInputOnMap();
    // With a hint under the map the error's own advice goes: the hint is the better guess.
    if (map_ && !map_->Hints().empty()) message_->setText(FromUtf8(e.Statement()) + QStringLiteral("."));
  } catch (...) {
    converted_.reset();
    ClearResults();
    message_->clear();
    ShowErr(ui_, QStringLiteral("QZV"));
  }
}

void OfficialWindow::ShowOverview(const Official::Overview& overview, const QString& quickSentence) {
  for (int r = 0; r < Official::OverviewRowCount; ++r) {
    const Official::OverviewEntry& entry = overview.entries[r];
    Row& row = rows_[r];
    row.title->setText(FromUtf8(entry.title));
    // An EPSG code of zero gives no tooltip.
    row.title->setToolTip(entry.epsg ? QStringLiteral("EPSG:%1").arg(entry.epsg) : QString());
    const std::array<const std::string*, 2> values = {&entry.first, &entry.second};
    const std::array<const std::string*, 2> names = {&entry.firstName, &entry.secondName};
    for (int v = 0; v < 2; ++v) {
      row.values[v]->setText(FromUtf8(*values[v]));
      row.values[v]->setToolTip(FromUtf8(*names[v]));
      // A row without a value has its copy button disabled.
      row.copy[v]->setEnabled(!values[v]->empty());
      row.copy[v]->setToolTip(FromUtf8(*names[v]) + QStringLiteral(" kopieren"));
    }
    row.accuracy->setText(FromUtf8(entry.accuracy));
    // The accuracy's tooltip carries the row's `unavailable` text.
    row.accuracy->setToolTip(FromUtf8(entry.unavailable));
  }
  for (std::size_t k = 0; k < heightRows_.size(); ++k) {
    HeightRow& row = heightRows_[k];
    // Height rows beyond the overview's heights are blanked and their buttons disabled; with no
    // height entered, all of them are.
    const bool shown = k < overview.heights.size();
    row.value->setText(shown ? FromUtf8(overview.heights[k].value) : QString());
    row.accuracy->setText(shown ? FromUtf8(overview.heights[k].accuracy) : QString());
    row.copy->setEnabled(shown);
  }
  place_->setText(FromUtf8(overview.place));
  operations_->setText(QStringLiteral("Verwendete Transformationen:\n") + JoinLines(overview.operations));
  quick_->setText(quickSentence);
  // A successful conversion clears any message left from an earlier failure.
  message_->clear();
}

// The stored point is dropped first, so a later change of system empties the boxes instead of
// refilling them.
void OfficialWindow::ShowFailure(const QString& message) {
  converted_.reset();
  ClearResults();
  message_->setText(message);
}

void OfficialWindow::ClearResults() {
  for (int r = 0; r < Official::OverviewRowCount; ++r) {
    Row& row = rows_[r];
    // The titles are restored from RowTitles because ShowOverview replaces them with the
    // overview's titles.
    row.title->setText(FromUtf8(Official::RowTitles()[r]));
    row.title->setToolTip(QString());
    for (int v = 0; v < 2; ++v) {
      row.values[v]->clear();
      row.copy[v]->setEnabled(false);
    }
    row.accuracy->clear();
    row.accuracy->setToolTip(QString());
  }
  for (HeightRow& row : heightRows_) {
    row.value->clear();
    row.accuracy->clear();
    row.copy->setEnabled(false);
  }
  place_->clear();
  operations_->clear();
  quick_->clear();
  // map_ is null while the constructor's first ClearResults runs.
  if (map_) map_->ClearPoint();
}

void OfficialWindow::Copy(int row, int value) {
  // The label's current text is copied, which is empty when the row holds no result.
  QGuiApplication::clipboard()->setText(rows_[row].values[value]->text());
}

}  // namespace Windows
