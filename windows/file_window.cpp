/*
 * The file window collects inputs (files that are opened or dropped, and text pasted from the
 * clipboard), previews each with the point-file reader, and lets the user fix the separator and
 * the column roles while it shows the matching gkconv command line. inputs_ and the rows of
 * inputList_ are kept parallel, so a row number indexes both. Most handlers change the current
 * Input's choice and then call ShowCurrent, which re-reads that input's preview and refreshes
 * every control from it. Conversions go to FileRunner, whose signals come back on this thread.
 * While it runs, adding, removing and column changes are refused. Window size and last folder are
 * read in the constructor and saved on close.
 */
#include "windows/file_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

#include "pointfile/line_fields.h"
#include "windows/file_input.h"
#include "windows/file_job_panel.h"
#include "windows/file_runner.h"
#include "windows/map_widget.h"
#include "windows/pictures.h"
#include "windows/platform_ui.h"
#include "windows/text.h"

namespace Windows {
namespace {

// Where the window keeps its size and last folder: the user's configuration
// folder, never beside the program.
constexpr const char* Organisation = "GK-Wandler";
// The settings file name and its keys are used both when restoring and in closeEvent, so they must
// stay identical in both places.
constexpr const char* SettingsName = "Dateifenster";
constexpr const char* SizeKey = "Groesse";
constexpr const char* FolderKey = "Ordner";
// Bounded by the available screen on first start; its width also sets the first split between the
// forms and the map.
const QSize DefaultSize(1560, 900);
constexpr int MapWidth = 420;  // of the map beside the rest, at first

// Pairs of a label and ';'-separated patterns, divided by '|', as ui_.ChooseFiles takes them.
constexpr const char* OpenFilter =
    "Punktdateien (*.csv *.txt *.tsv *.dat)|*.csv;*.txt;*.tsv;*.dat;*.CSV;*.TXT|Alle Dateien (*.*)|*.*";
constexpr const char* SaveFilter = "Alle Dateien (*.*)|*.*";

// The progress is shown this often [ms].
constexpr int ProgressInterval = 100;
// The separators of the list, in its order: the reader's choice, then --separator.
constexpr std::optional<PointFile::Separator> SeparatorChoices[] = {
    std::nullopt, PointFile::Separator::Semicolon, PointFile::Separator::Tab, PointFile::Separator::Comma,
    PointFile::Separator::Blanks};

// Wraps text in German quotation marks for messages.
QString Quoted(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

// The settled dialect in words: "Semikolon, Dezimalkomma, Kopfzeile, UTF-8 mit BOM".
QString DialectWords(const PointFile::Preview& p, bool heightOptional) {
  // Phrases join with ", ", in the order separator, decimal mark, height, header, encoding, line
  // ends.
  QStringList words;
  if (p.decided) {
    words << FromUtf8(PointFile::SeparatorName(p.dialect.separator));
  } else {
    words << QStringLiteral("Trennzeichen offen (keine Zeile mit einem Punkt in den ersten %1 Zeilen)")
                 .arg(p.lines.size());
  }
  // The decimal mark of the first point's values (a ";"-separated input
  // writes back the one it settled on).
  const PointFile::PreviewLine* point = nullptr;
  for (const PointFile::PreviewLine& line : p.lines) {
    if (line.kind == PointFile::LineKind::Point) {
      point = &line;
      break;
    }
  }
  char mark = '\0';
  // Scans the first point's value fields until a mark is found. ',' only counts when ',' is not
  // the separator, and '.' is tested afterwards, so "1.234,5" yields '.' and the loop stops there.
  for (int i = 0; point && i < point->point.count && !mark; ++i) {
    const PointFile::ValueField& w = point->point.where[i];
    const std::string_view value = std::string_view(point->text).substr(w.begin, w.end - w.begin);
    if (p.dialect.separator != PointFile::Separator::Comma && value.find(',') != std::string_view::npos) mark = ',';
    if (value.find('.') != std::string_view::npos) mark = '.';
  }
  // For a semicolon input whose first values have no mark (integers only), the dialect's own mark
  // is named.
  if (p.decided && p.dialect.separator == PointFile::Separator::Semicolon && !mark) mark = p.dialect.decimalMark;
  if (mark == ',') words << QStringLiteral("Dezimalkomma");
  if (mark == '.') words << QStringLiteral("Dezimalpunkt");
  // Only when the height may be left out: three values mean a point with height, otherwise one
  // without.
  if (heightOptional && point)
    words << (point->point.count == 3 ? QStringLiteral("mit Höhe") : QStringLiteral("ohne Höhe"));
  words << (p.header ? QStringLiteral("Kopfzeile") : QStringLiteral("ohne Kopfzeile"));
  if (p.encoding == PointFile::TextEncoding::Other) {
    words << QStringLiteral("Windows-1252");
  } else {
    words << (p.byteOrderMark ? QStringLiteral("UTF-8 mit BOM") : QStringLiteral("UTF-8"));
  }
  if (p.crLf) words << QStringLiteral("Windows-Zeilenenden");
  return words.join(QStringLiteral(", "));
}

// The roles as the reader settled them: where the point stands in every
// point line of the preview alike; none where the lines differ.
std::vector<ColumnRole> ReaderRoles(const PointFile::Preview& p) {
  // Index = zero-based column, value = role numbered i+1. Example: chosen columns {4,1,2} give
  // [None, Second, Height, None, First].
  std::vector<ColumnRole> roles;
  if (!p.decided || p.stopped) return roles;
  if (p.dialect.columnsChosen) {
    // A dialect with no value count takes three values.
    const int values = p.dialect.values ? p.dialect.values : 3;
    for (int i = 0; i < values; ++i) {
      const auto column = static_cast<std::size_t>(p.dialect.column[i]);
      if (roles.size() <= column) roles.resize(column + 1, ColumnRole::None);
      roles[column] = static_cast<ColumnRole>(i + 1);
    }
    return roles;
  }
  const PointFile::PreviewLine* first = nullptr;
  for (const PointFile::PreviewLine& line : p.lines) {
    if (line.kind != PointFile::LineKind::Point) continue;
    if (!first) {
      first = &line;
      continue;
    }
    // A point line with another count or other fields than the first point line means no common
    // roles, so empty.
    if (line.point.count != first->point.count) return {};
    for (int i = 0; i < line.point.count; ++i) {
      if (line.point.where[i].field != first->point.where[i].field) return {};
    }
  }
  // No point line in the preview: no roles.
  if (!first) return roles;
  for (int i = 0; i < first->point.count; ++i) {
    const auto column = static_cast<std::size_t>(first->point.where[i].field);
    if (roles.size() <= column) roles.resize(column + 1, ColumnRole::None);
    roles[column] = static_cast<ColumnRole>(i + 1);
  }
  return roles;
}

// The column of a role, -1 when no column has it.
int ColumnOf(const std::vector<ColumnRole>& roles, ColumnRole role) {
  // The first column that has the role.
  for (std::size_t c = 0; c < roles.size(); ++c) {
    if (roles[c] == role) return static_cast<int>(c);
  }
  return -1;
}

// The roles still missing for a point, in words; empty when complete.
QString MissingRoles(const std::vector<ColumnRole>& roles, PointFile::PointShape shape) {
  QStringList missing;
  for (const ColumnRole r : {ColumnRole::First, ColumnRole::Second, ColumnRole::Height}) {
    // An optional height is never reported as missing. The names depend on whether the source uses
    // angles.
    if (r == ColumnRole::Height && shape.heightOptional) continue;
    if (ColumnOf(roles, r) < 0) missing << RoleName(r, shape.angles);
  }
  return missing.join(QStringLiteral(", "));
}

// German grouping, e.g. 12345 becomes "12.345".
QString Number(std::uint64_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

}  // namespace

FileWindow::FileWindow(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent)
    : QMainWindow(parent), settings_(settings), ui_(ui) {
  // Runner and timer must exist before CreateControls connects to them. RestoreSettings comes
  // before ShowCurrent because targets of pasted inputs use lastFolder_.
  Pictures::Load();
  setObjectName(QStringLiteral("FileWindow"));
  setWindowTitle(QStringLiteral("Dateien umrechnen"));
  setWindowIcon(QIcon(Pictures::AppIcon));
  setAcceptDrops(true);
  runner_ = new FileRunner(this);
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(ProgressInterval);
  CreateControls();
  RestoreSettings();
  ShowCurrent();
}

FileWindow::~FileWindow() = default;

void FileWindow::RestoreSettings() {
  // An INI file in the user's scope, keyed by organisation and settings name.
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation), QLatin1String(SettingsName));
  // The first time as large as the screen allows.
  QSize first = DefaultSize;
  // Falls back to the plain default when the window has no screen yet.
  if (const QScreen* screen = this->screen()) first = first.boundedTo(screen->availableGeometry().size());
  resize(store.value(QLatin1String(SizeKey), first).toSize());
  // Without a stored folder the dialogs start in the home folder.
  lastFolder_ = store.value(QLatin1String(FolderKey), QDir::homePath()).toString();
}

void FileWindow::CreateControls() {
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName(QStringLiteral("MainSplitter"));
  splitter->addWidget(CreateInputArea());
  splitter->addWidget(CreateOutputArea());
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  auto* beside = new QSplitter(Qt::Horizontal);
  beside->setObjectName(QStringLiteral("MapSplitter"));
  beside->addWidget(splitter);
  beside->addWidget(CreateMapArea());
  beside->setStretchFactor(0, 3);
  beside->setStretchFactor(1, 1);
  // The map gives way to a narrow window (its row of buttons is then cut
  // off), down to nothing.
  beside->setCollapsible(0, false);
  // A minimum width of 1 lets the map shrink to almost nothing instead of holding the window wide.
  beside->setCollapsible(1, true);
  beside->widget(1)->setMinimumWidth(1);
  beside->setSizes({DefaultSize.width() - MapWidth, MapWidth});
  setCentralWidget(beside);

  // The shortcut belongs to the window, so Ctrl+V pastes inputs whatever control has focus.
  auto* pasteKey = new QShortcut(QKeySequence::Paste, this);
  connect(pasteKey, &QShortcut::activated, this, &FileWindow::Paste);
  connect(open_, &QPushButton::clicked, this, &FileWindow::OpenFiles);
  connect(paste_, &QPushButton::clicked, this, &FileWindow::Paste);
  connect(remove_, &QPushButton::clicked, this, &FileWindow::RemoveInput);
  connect(inputList_, &QListWidget::currentRowChanged, this, &FileWindow::ShowCurrent);
  connect(suggestion_, &QPushButton::clicked, this, &FileWindow::TakeSuggestion);
  connect(automatic_, &QPushButton::clicked, this, &FileWindow::ChooseAutomaticColumns);
  // ShowCurrent blocks this signal while it sets the index, so only the user's choice reaches
  // SeparatorChosen.
  connect(separator_, &QComboBox::currentIndexChanged, this, &FileWindow::SeparatorChosen);
  QHeaderView* header = table_->horizontalHeader();
  connect(header, &QHeaderView::sectionClicked, this, &FileWindow::ShowColumnMenu);
  // logicalIndexAt gives -1 outside any section, which ShowColumnMenu rejects.
  connect(header, &QHeaderView::customContextMenuRequested, this,
          [this, header](const QPoint& at) { ShowColumnMenu(header->logicalIndexAt(at)); });
  connect(job_, &FileJobPanel::Changed, this, &FileWindow::JobChanged);
  connect(toFile_, &QRadioButton::toggled, this, &FileWindow::TargetModeChanged);
  // textEdited comes only from typing, not from setText, so the default target that ShowCurrent
  // displays is never stored as the input's own target.
  connect(target_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (Input* in = Current()) in->target = text;
    ShowCommand();
  });
  connect(saveAs_, &QPushButton::clicked, this, &FileWindow::ChooseTarget);
  connect(convert_, &QPushButton::clicked, this, [this] { Convert(false); });
  connect(convertAll_, &QPushButton::clicked, this, [this] { Convert(true); });
  connect(cancel_, &QPushButton::clicked, this, &FileWindow::Cancel);
  connect(copy_, &QPushButton::clicked, this, &FileWindow::CopyResult);
  connect(errors_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // UserRole holds the input line number; 0 marks an entry without a line.
    const qulonglong line = item->data(Qt::UserRole).toULongLong();
    if (line) ShowLine(line);
  });
  connect(map_, &MapWidget::PointClicked, this, &FileWindow::PointPicked);
  connect(progressTimer_, &QTimer::timeout, this, &FileWindow::ShowProgress);
  // The runner's signals arrive queued on this thread, so their slots can touch the widgets.
  connect(runner_, &FileRunner::TaskStarted, this, &FileWindow::TaskStarted);
  connect(runner_, &FileRunner::TaskFinished, this, &FileWindow::TaskFinished);
  connect(runner_, &FileRunner::Finished, this, &FileWindow::RunFinished);
}

QWidget* FileWindow::CreateInputArea() {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);

  auto* buttons = new QHBoxLayout;
  open_ = new QPushButton(QStringLiteral("Dateien ö&ffnen …"));
  open_->setObjectName(QStringLiteral("CmdOpen"));
  paste_ = new QPushButton(QStringLiteral("&Einfügen (Strg+V)"));
  paste_->setObjectName(QStringLiteral("CmdPaste"));
  paste_->setToolTip(QStringLiteral("Zeilen aus der Zwischenablage, etwa markierte Zellen einer Tabellenkalkulation"));
  remove_ = new QPushButton(QStringLiteral("Aus der Liste ent&fernen"));
  remove_->setObjectName(QStringLiteral("CmdRemove"));
  auto* dropHint = new QLabel(QStringLiteral("oder Dateien hierher ziehen"));
  buttons->addWidget(open_);
  buttons->addWidget(paste_);
  buttons->addWidget(dropHint);
  buttons->addStretch();
  buttons->addWidget(remove_);
  layout->addLayout(buttons);

  auto* split = new QSplitter(Qt::Horizontal);
  inputList_ = new QListWidget;
  inputList_->setObjectName(QStringLiteral("InputList"));
  inputList_->setToolTip(QStringLiteral("Die Eingaben: jede wird für sich gelesen und umgerechnet"));
  split->addWidget(inputList_);

  auto* preview = new QWidget;
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  dialect_ = new QLabel;
  dialect_->setObjectName(QStringLiteral("Dialect"));
  dialect_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  previewLayout->addWidget(dialect_);
  auto* ambiguityRow = new QHBoxLayout;
  ambiguity_ = new QLabel;
  ambiguity_->setObjectName(QStringLiteral("Ambiguity"));
  ambiguity_->setWordWrap(true);
  ambiguity_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ambiguity_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; background: #fff0d0; padding: 4px; }"));
  suggestion_ = new QPushButton;
  suggestion_->setObjectName(QStringLiteral("CmdSuggestion"));
  ambiguityRow->addWidget(ambiguity_, 1);
  ambiguityRow->addWidget(suggestion_, 0, Qt::AlignTop);
  previewLayout->addLayout(ambiguityRow);

  model_ = new FilePreviewModel(this);
  table_ = new QTableView;
  table_->setObjectName(QStringLiteral("PreviewTable"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  // Rows only a little taller than a line of text, to fit more preview lines.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(80);
  previewLayout->addWidget(table_, 1);

  auto* columnsRow = new QHBoxLayout;
  separator_ = new QComboBox;
  separator_->setObjectName(QStringLiteral("CboSeparator"));
  // The order of these items must match SeparatorChoices, because SeparatorChosen and ShowCurrent
  // map the combo index straight to that array.
  separator_->addItems({QStringLiteral("erkennen"), QStringLiteral("Semikolon ;"), QStringLiteral("TAB"),
                        QStringLiteral("Komma ,"), QStringLiteral("Leerzeichen")});
  separator_->setToolTip(QStringLiteral("Wie gkconv --separator: das Trennzeichen der Felder"));
  auto* separatorLabel = new QLabel(QStringLiteral("&Trennzeichen:"));
  separatorLabel->setBuddy(separator_);
  rolesHint_ = new QLabel;
  rolesHint_->setObjectName(QStringLiteral("RolesHint"));
  rolesHint_->setWordWrap(true);
  automatic_ = new QPushButton(QStringLiteral("Spalten wieder &erkennen lassen"));
  automatic_->setObjectName(QStringLiteral("CmdAutoColumns"));
  columnsRow->addWidget(separatorLabel);
  columnsRow->addWidget(separator_);
  columnsRow->addWidget(rolesHint_, 1);
  columnsRow->addWidget(automatic_);
  previewLayout->addLayout(columnsRow);
  split->addWidget(preview);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 4);
  split->setSizes({240, 960});
  layout->addWidget(split, 1);
  return area;
}

QWidget* FileWindow::CreateOutputArea() {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);
  // The panel gets the program folder from the settings.
  job_ = new FileJobPanel(settings_.programFolder);
  layout->addWidget(job_);

  auto* targetRow = new QHBoxLayout;
  toFile_ = new QRadioButton(QStringLiteral("Speichern &in:"));
  toFile_->setObjectName(QStringLiteral("OptFile"));
  // New file inputs save to a file by default. Pasted inputs set toClipboard themselves.
  toFile_->setChecked(true);
  target_ = new QLineEdit;
  target_->setObjectName(QStringLiteral("TargetPath"));
  saveAs_ = new QPushButton(QStringLiteral("&Speichern unter …"));
  saveAs_->setObjectName(QStringLiteral("CmdSaveAs"));
  toClipboard_ = new QRadioButton(QStringLiteral("in die &Zwischenablage"));
  toClipboard_->setObjectName(QStringLiteral("OptClipboard"));
  targetRow->addWidget(toFile_);
  targetRow->addWidget(target_, 1);
  targetRow->addWidget(saveAs_);
  targetRow->addWidget(toClipboard_);
  layout->addLayout(targetRow);

  auto* runRow = new QHBoxLayout;
  convert_ = new QPushButton(QStringLiteral("&Umrechnen"));
  convert_->setObjectName(QStringLiteral("CmdConvert"));
  convert_->setDefault(true);
  convert_->setToolTip(QStringLiteral("Die ausgewählte Eingabe umrechnen"));
  convertAll_ = new QPushButton(QStringLiteral("&Alle umrechnen"));
  convertAll_->setObjectName(QStringLiteral("CmdConvertAll"));
  convertAll_->setToolTip(QStringLiteral("Alle Eingaben der Liste nacheinander umrechnen, jede in ihre Zieldatei"));
  cancel_ = new QPushButton(QStringLiteral("Abbre&chen"));
  cancel_->setObjectName(QStringLiteral("CmdCancel"));
  // Enabled only while a run can be cancelled.
  cancel_->setEnabled(false);
  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("Progress"));
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progressText_ = new QLabel;
  progressText_->setObjectName(QStringLiteral("ProgressText"));
  progressText_->setMinimumWidth(360);
  runRow->addWidget(convert_);
  runRow->addWidget(convertAll_);
  runRow->addWidget(cancel_);
  runRow->addWidget(progress_, 1);
  runRow->addWidget(progressText_);
  layout->addLayout(runRow);

  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary_);
  resultTabs_ = new QTabWidget;
  resultTabs_->setObjectName(QStringLiteral("ResultTabs"));
  errors_ = new QListWidget;
  errors_->setObjectName(QStringLiteral("ErrorList"));
  errors_->setToolTip(QStringLiteral("Klicken: die Zeile in der Vorschau zeigen"));
  errors_->setUniformItemSizes(true);
  resultHead_ = new QPlainTextEdit;
  resultHead_->setObjectName(QStringLiteral("ResultHead"));
  resultHead_->setReadOnly(true);
  resultHead_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed = resultHead_->font();
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  resultHead_->setFont(fixed);
  resultTabs_->addTab(errors_, QStringLiteral("Fehlerzeilen"));
  resultTabs_->addTab(resultHead_, QStringLiteral("Ergebnis (Anfang)"));
  layout->addWidget(resultTabs_, 1);
  auto* bottomRow = new QHBoxLayout;
  lineText_ = new QLabel;
  lineText_->setObjectName(QStringLiteral("LineText"));
  lineText_->setWordWrap(true);
  lineText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copy_ = new QPushButton(QStringLiteral("Ergebnis in die Zwischenablage &kopieren"));
  copy_->setObjectName(QStringLiteral("CmdCopy"));
  bottomRow->addWidget(lineText_, 1);
  bottomRow->addWidget(copy_, 0, Qt::AlignTop);
  layout->addLayout(bottomRow);
  return area;
}

// --- Inputs and their preview -------------------------------------------------

void FileWindow::AddFiles(const QStringList& paths) {
  // Paths are compared as absolute paths, so a file given twice is listed once and is not re-read.
  // The first path given, old or new, becomes current.
  int first = -1;
  for (const QString& given : paths) {
    const QString path = QFileInfo(given).absoluteFilePath();
    int index = -1;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
      if (inputs_[i].path == path) index = static_cast<int>(i);
    }
    if (index < 0) {
      Input& in = inputs_.emplace_back();
      in.path = path;
      in.title = QFileInfo(path).fileName();
      // The preview is read once here for the title row. ShowCurrent reads it again when the input
      // is shown.
      LoadPreview(in);
      auto* item = new QListWidgetItem(in.title, inputList_);
      item->setToolTip(QDir::toNativeSeparators(path));
      index = static_cast<int>(inputs_.size()) - 1;
    }
    if (first < 0) first = index;
  }
  // The folder of the first given path, even when that file was already listed.
  if (!paths.isEmpty()) lastFolder_ = QFileInfo(paths.first()).absolutePath();
  if (first >= 0) {
    // setCurrentRow to the row that is already current emits no currentRowChanged, so ShowCurrent
    // is then called directly.
    if (inputList_->currentRow() == first) {
      ShowCurrent();
    } else {
      inputList_->setCurrentRow(first);
    }
  }
}

void FileWindow::AddText(const QString& text) {
  // An empty clipboard adds no input, only a message.
  if (text.isEmpty()) {
    ui_.ShowMessage(QStringLiteral("Die Zwischenablage enthält keinen Text zum Einfügen."));
    return;
  }
  Input& in = inputs_.emplace_back();
  in.text = std::make_shared<const std::string>(ToUtf8(text));
  // Pasted lines go back to the clipboard by default.
  in.toClipboard = true;
  int pasted = 0;
  // Counts every input with text, the new one included. Example: after two pastes the third is
  // titled "Eingefügt 3". After a removal a number can recur.
  for (const Input& other : inputs_) pasted += other.text != nullptr;
  in.title = QStringLiteral("Eingefügt %1 (%2 Zeilen)").arg(pasted).arg(Number(PointFile::CountLines(*in.text)));
  LoadPreview(in);
  new QListWidgetItem(in.title, inputList_);
  inputList_->setCurrentRow(static_cast<int>(inputs_.size()) - 1);
}

void FileWindow::OpenFiles() {
  FileChoice choice;
  choice.filter = FromUtf8(OpenFilter);
  choice.initialFolder = lastFolder_;
  choice.title = QStringLiteral("Punktdateien öffnen");
  choice.multiple = true;
  // An empty list leaves everything as it was.
  AddFiles(ui_.ChooseFiles(choice));
}

void FileWindow::Paste() {
  // The shortcut is active even while a run goes on, so the check is needed here and not only on
  // the button.
  if (runner_->Running()) return;
  AddText(QGuiApplication::clipboard()->text());
}

void FileWindow::RemoveInput() {
  const int row = inputList_->currentRow();
  if (row < 0 || runner_->Running()) return;
  // inputs_ is erased before the item is taken, so a ShowCurrent triggered by the row change in
  // takeItem already sees the vector matching the list.
  inputs_.erase(inputs_.begin() + row);
  delete inputList_->takeItem(row);
  ShowCurrent();
}

FileWindow::Input* FileWindow::Current() {
  const int row = inputList_->currentRow();
  // The row may lag behind inputs_ or be -1; either gives null.
  return row >= 0 && row < static_cast<int>(inputs_.size()) ? &inputs_[static_cast<std::size_t>(row)] : nullptr;
}

// Throws JobError when the job cannot be built, so every caller catches it.
PointFile::PointShape FileWindow::Shape() { return ShapeOf(job_->Job(), axes_); }

void FileWindow::LoadPreview(Input& in) {
  // Problem and preview are reset first, so a failure below leaves an empty preview with only the
  // message.
  in.problem.clear();
  in.preview = PointFile::Preview();
  PointFile::PreviewOptions options;
  options.maxLines = in.previewLines;
  options.columns = in.choice.columns;
  options.separator = in.choice.separator;
  PointFile::PointShape shape;
  try {
    shape = Shape();
  } catch (const JobError& e) {
    in.problem = QStringLiteral("Die Umrechnung ist so nicht möglich: ") + FromUtf8(e.what());
    return;
  }
  if (in.text) {
    std::size_t at = 0;
    const std::string& text = *in.text;
    // Reads the pasted text in buffer-sized pieces, returning 0 once it is used up. Example: 10
    // bytes read with a buffer of 4 give 4, 4, 2, then 0.
    const PointFile::Source source = [&text, &at](char* buffer, std::size_t size) {
      const std::size_t n = std::min(size, text.size() - at);
      std::memcpy(buffer, text.data() + at, n);
      at += n;
      return n;
    };
    in.preview = PointFile::ReadPreview(source, shape, options);
    return;
  }
  const std::string path = ToFilePath(in.path);
  // Checked before opening, so its message replaces the generic one below.
  if (const std::optional<std::string> problem = InputFileProblem(path)) {
    in.problem = FromUtf8(*problem);
    return;
  }
  options.name = path;
  // Binary mode keeps CR LF and byte-order marks as they are for the reader to detect.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    in.problem = QStringLiteral("Die Datei %1 kann nicht geöffnet werden.").arg(Quoted(in.path));
    return;
  }
  const PointFile::Source source = [f](char* buffer, std::size_t size) { return std::fread(buffer, 1, size, f); };
  in.preview = PointFile::ReadPreview(source, shape, options);
  // The file is closed only after ReadPreview, which pulls from it through the source.
  std::fclose(f);
}

void FileWindow::ShowCurrent() {
  Input* in = Current();
  // Removing stays disabled while a run goes on.
  remove_->setEnabled(in && !runner_->Running());
  // Converting all is offered only when there are at least two inputs.
  convertAll_->setVisible(inputs_.size() > 1);
  convertAll_->setText(QStringLiteral("&Alle umrechnen (%1)").arg(inputs_.size()));
  target_->setEnabled(in != nullptr);
  lineText_->clear();
  if (!in) {
    model_->SetPreview(PointFile::Preview(), false);
    dialect_->setText(
        QStringLiteral("Noch keine Eingabe: Dateien öffnen, hierher ziehen oder Zeilen aus einer "
                       "Tabellenkalkulation mit Strg+V einfügen."));
    ambiguity_->hide();
    suggestion_->hide();
    rolesHint_->clear();
    automatic_->setEnabled(false);
    target_->clear();
    ShowCommand();
    summary_->clear();
    errors_->clear();
    resultHead_->clear();
    copy_->setEnabled(false);
    ShowPoints(nullptr);
    return;
  }
  // The preview is re-read on every call, so a new separator, column choice or job takes effect at
  // once.
  LoadPreview(*in);
  ShowPreview(*in);
  {
    // Without the blocker, setting the index would call SeparatorChosen and with it ShowCurrent
    // again.
    const QSignalBlocker block(separator_);
    int index = 0;
    // No match leaves index 0, the reader's own choice.
    for (std::size_t i = 0; i < std::size(SeparatorChoices); ++i) {
      if (SeparatorChoices[i] == in->choice.separator) index = static_cast<int>(i);
    }
    separator_->setCurrentIndex(index);
  }
  {
    // Blocked so that showing the input's mode does not run TargetModeChanged.
    const QSignalBlocker blockFile(toFile_);
    const QSignalBlocker blockClipboard(toClipboard_);
    (in->toClipboard ? toClipboard_ : toFile_)->setChecked(true);
  }
  // Shows the stored target, or else the default that TargetOf derives.
  target_->setText(QDir::toNativeSeparators(TargetOf(*in, job_->Job())));
  target_->setEnabled(!in->toClipboard);
  saveAs_->setEnabled(!in->toClipboard);
  ShowCommand();
  ShowResults(*in);
}

void FileWindow::ShowPreview(const Input& in) {
  // If the job cannot be built, the preview is shown with a default shape; LoadPreview has already
  // put the message into problem.
  PointFile::PointShape shape{};
  try {
    shape = Shape();
  } catch (const JobError&) {
  }
  const PointFile::Preview& p = in.preview;
  model_->SetPreview(p, shape.angles);
  model_->SetRoles(RolesOf(in));
  table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
  suggestion_->hide();
  separator_->setStyleSheet(QString());
  // A problem replaces the dialect line and the role hints.
  if (!in.problem.isEmpty()) {
    dialect_->clear();
    ambiguity_->setText(in.problem);
    ambiguity_->show();
    rolesHint_->clear();
    automatic_->setEnabled(false);
    return;
  }
  dialect_->setText(QStringLiteral("Erkannt: ") + DialectWords(p, shape.heightOptional));
  if (p.stopped) {
    QString text = FromUtf8(p.stopMessage);
    if (p.choice == PointFile::InputDialect::StopChoice::Separator) {
      text += QStringLiteral("\nBitte unten das Trennzeichen wählen; vorher wird nichts umgerechnet.");
      separator_->setStyleSheet(QStringLiteral("QComboBox { border: 2px solid #d08000; }"));
    } else {
      text += QStringLiteral(
                  "\nBitte die Spalten wählen: auf den Kopf einer Spalte klicken und ihr die Rolle "
                  "geben (%1); vorher wird nichts umgerechnet.")
                  .arg(MissingRoles({}, shape));
      const std::array<int, 3>& s = p.suggestedColumns;
      // Suggested columns are 1-based, and 0 or less means none. First and second are required,
      // the height only when it is not optional.
      const bool complete = s[0] > 0 && s[1] > 0 && (s[2] > 0 || shape.heightOptional);
      if (complete) {
        QString columns = QStringLiteral("%1, %2").arg(s[0]).arg(s[1]);
        if (s[2] > 0) columns += QStringLiteral(", %1").arg(s[2]);
        suggestion_->setText(QStringLiteral("Vorschlag übernehmen:\nSpalten %1").arg(columns));
        suggestion_->show();
      }
    }
    ambiguity_->setText(text);
    ambiguity_->show();
  } else {
    ambiguity_->hide();
  }
  const std::vector<ColumnRole> roles = RolesOf(in);
  // Roles chosen only in part come first, then columns given as with -c, then what the reader
  // settled, then the case of lines with the point in differing columns.
  if (!in.pendingRoles.empty()) {
    rolesHint_->setText(QStringLiteral("Noch zu wählen: %1").arg(MissingRoles(in.pendingRoles, shape)));
  } else if (in.choice.columns.given) {
    rolesHint_->setText(QStringLiteral("Spalten gewählt (wie gkconv -c)."));
  } else if (!roles.empty()) {
    rolesHint_->setText(QStringLiteral("Spalten vom Leser erkannt; ein Klick auf den Spaltenkopf ändert sie."));
  } else if (p.decided && !p.stopped) {
    rolesHint_->setText(
        QStringLiteral("Der Punkt steht nicht in jeder Zeile in denselben Spalten: je Zeile gilt "
                       "die erste Folge von Zahlen (schattiert)."));
  } else {
    rolesHint_->clear();
  }
  // Offered only when there is a choice of the user's to undo.
  automatic_->setEnabled(in.choice.columns.given || !in.pendingRoles.empty());
}

// Pending roles win, then the reader's roles while no columns are given, then the given 1-based
// numbers. Example: {3,1,2} gives [Second, Height, First].
std::vector<ColumnRole> FileWindow::RolesOf(const Input& in) const {
  if (!in.pendingRoles.empty()) return in.pendingRoles;
  if (!in.choice.columns.given) return ReaderRoles(in.preview);
  std::vector<ColumnRole> roles;
  for (int i = 0; i < in.choice.columns.count; ++i) {
    const auto column = static_cast<std::size_t>(in.choice.columns.numbers[i] - 1);
    if (roles.size() <= column) roles.resize(column + 1, ColumnRole::None);
    roles[column] = static_cast<ColumnRole>(i + 1);
  }
  return roles;
}

void FileWindow::ShowColumnMenu(int column) {
  if (column < 0 || !Current() || runner_->Running()) return;
  PointFile::PointShape shape{};
  try {
    shape = Shape();
  } catch (const JobError&) {
    return;
  }
  // One menu is reused as a direct child and cleared before each showing, so menus do not pile up.
  QMenu* menu = findChild<QMenu*>(QStringLiteral("ColumnMenu"), Qt::FindDirectChildrenOnly);
  if (!menu) {
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ColumnMenu"));
  }
  menu->clear();
  const std::vector<ColumnRole> roles = RolesOf(*Current());
  // A column past the known roles counts as without role.
  const ColumnRole now =
      static_cast<std::size_t>(column) < roles.size() ? roles[static_cast<std::size_t>(column)] : ColumnRole::None;
  for (const ColumnRole role : {ColumnRole::First, ColumnRole::Second, ColumnRole::Height, ColumnRole::None}) {
    QString title = RoleName(role, shape.angles);
    if (role == ColumnRole::None) title = QStringLiteral("— (keine Koordinate)");
    if (role == ColumnRole::Height && shape.heightOptional) title += QStringLiteral(" (wahlweise)");
    QAction* action = menu->addAction(QStringLiteral("Spalte %1: %2").arg(column + 1).arg(title));
    action->setObjectName(QStringLiteral("Role_%1").arg(static_cast<int>(role)));
    action->setCheckable(true);
    action->setChecked(role == now);
    // Column and role are captured by value, because the menu is rebuilt for the next click.
    connect(action, &QAction::triggered, this, [this, column, role] { ChooseRole(column, role); });
  }
  menu->addSeparator();
  QAction* automatic = menu->addAction(QStringLiteral("Spalten wieder erkennen lassen"));
  automatic->setObjectName(QStringLiteral("RoleAutomatic"));
  connect(automatic, &QAction::triggered, this, &FileWindow::ChooseAutomaticColumns);
  QHeaderView* header = table_->horizontalHeader();
  // Pops up just below the clicked column head.
  menu->popup(header->mapToGlobal(QPoint(header->sectionViewportPosition(column), header->height())));
}

void FileWindow::ChooseRole(int column, ColumnRole role) {
  Input* in = Current();
  if (!in || column < 0) return;
  PointFile::PointShape shape;
  try {
    shape = Shape();
  } catch (const JobError&) {
    return;  // the conversion cannot run: its message stands in the preview
  }
  std::vector<ColumnRole> roles = RolesOf(*in);
  // A column beyond the current roles widens the vector.
  roles.resize(std::max(roles.size(), static_cast<std::size_t>(column) + 1), ColumnRole::None);
  // Each role stays in one column only: giving it to this column takes it from any other. None
  // only clears this column.
  if (role != ColumnRole::None) {
    for (ColumnRole& r : roles) {
      if (r == role) r = ColumnRole::None;
    }
  }
  roles[static_cast<std::size_t>(column)] = role;
  // Once complete, the roles become 1-based column numbers as with gkconv -c. Example: [First,
  // Second, None, Height] gives count 3 and numbers 1, 2, 4. Without a height, count is 2 and
  // numbers[2] is 0.
  if (MissingRoles(roles, shape).isEmpty()) {
    PointFile::ColumnChoice columns;
    columns.given = true;
    const int height = ColumnOf(roles, ColumnRole::Height);
    columns.count = height >= 0 ? 3 : 2;
    columns.numbers[0] = ColumnOf(roles, ColumnRole::First) + 1;
    columns.numbers[1] = ColumnOf(roles, ColumnRole::Second) + 1;
    columns.numbers[2] = height + 1;
    in->choice.columns = columns;
    in->pendingRoles.clear();
  } else {
    // Incomplete roles are kept aside and the input's column choice is left unchanged until they
    // are complete.
    in->pendingRoles = roles;
  }
  ShowCurrent();
}

void FileWindow::TakeSuggestion() {
  Input* in = Current();
  if (!in) return;
  const std::array<int, 3> s = in->preview.suggestedColumns;
  // Defensive: the button is only shown with a complete suggestion.
  if (s[0] <= 0 || s[1] <= 0) return;  // no suggestion: nothing to take
  PointFile::ColumnChoice columns;
  columns.given = true;
  // A suggestion without a height column gives two columns.
  columns.count = s[2] > 0 ? 3 : 2;
  for (int i = 0; i < columns.count; ++i) columns.numbers[i] = s[static_cast<std::size_t>(i)];
  in->choice.columns = columns;
  in->pendingRoles.clear();
  ShowCurrent();
}

void FileWindow::ChooseAutomaticColumns() {
  Input* in = Current();
  if (!in) return;
  // A default ColumnChoice (not given) lets the reader find the columns again.
  in->choice.columns = PointFile::ColumnChoice();
  in->pendingRoles.clear();
  ShowCurrent();
}

void FileWindow::SeparatorChosen() {
  Input* in = Current();
  if (!in) return;
  // The combo index maps straight to SeparatorChoices, whose order matches the items.
  in->choice.separator = SeparatorChoices[static_cast<std::size_t>(separator_->currentIndex())];
  ShowCurrent();
}

// --- The job --------------------------------------------------------------------

void FileWindow::JobChanged() {
  // The rules of every input depend on the source (angles or not).
  for (Input& in : inputs_) in.pendingRoles.clear();
  ShowCurrent();
}

// The user's own target comes first, then a default derived from the input path. A pasted input
// gets a name derived from "eingefuegt.txt" in the last folder.
QString FileWindow::TargetOf(const Input& in, const FileJob& job) const {
  if (!in.target.isEmpty()) return in.target;
  if (!in.path.isEmpty()) return FromFilePath(DefaultTargetPath(ToFilePath(in.path), job));
  return QDir(lastFolder_).filePath(FromFilePath(DefaultTargetPath("eingefuegt.txt", job)));
}

void FileWindow::ShowCommand() {
  const Input* in = Current();
  const FileJob job = job_->Job();
  if (!in) {
    // Without an input the command shows a placeholder file name.
    job_->ShowCommand(FromUtf8(CommandLine(job, InputChoice(), "DATEI", "")));
    return;
  }
  // Empty strings stand for input from text and output to the clipboard in the command line.
  const std::string input = in->text ? std::string() : ToFilePath(in->path);
  const std::string output = in->toClipboard ? std::string() : ToFilePath(TargetOf(*in, job));
  job_->ShowCommand(FromUtf8(CommandLine(job, in->choice, input, output)));
}

void FileWindow::ChooseTarget() {
  Input* in = Current();
  if (!in) return;
  SaveChoice choice;
  choice.title = QStringLiteral("Umgerechnete Datei speichern unter");
  choice.proposed = TargetOf(*in, job_->Job());
  choice.filter = FromUtf8(SaveFilter);
  const QString chosen = ui_.ChooseSaveFile(choice);
  // An empty answer keeps the earlier target.
  if (chosen.isEmpty()) return;
  in->target = chosen;
  target_->setText(QDir::toNativeSeparators(chosen));
  ShowCommand();
}

void FileWindow::TargetModeChanged() {
  Input* in = Current();
  if (!in) return;
  // Stored per input, so each input keeps its own mode.
  in->toClipboard = toClipboard_->isChecked();
  target_->setEnabled(!in->toClipboard);
  saveAs_->setEnabled(!in->toClipboard);
  ShowCommand();
}

// --- Window events ----------------------------------------------------------------

void FileWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  bool files = false;
  // Accepted when any URL is a local file, or when there is text, and only while no run goes on.
  for (const QUrl& url : data->urls()) files = files || url.isLocalFile();
  if ((files || data->hasText()) && !runner_->Running()) event->acceptProposedAction();
}

void FileWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  QStringList files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  // Local files take precedence over text that comes with the same drop. Non-file URLs are
  // ignored.
  if (runner_->Running()) return;
  if (!files.isEmpty()) {
    AddFiles(files);
  } else if (data->hasText()) {
    AddText(data->text());
  } else {
    return;
  }
  event->acceptProposedAction();
}

void FileWindow::closeEvent(QCloseEvent* event) {
  // The cancel does not wait here: the runner is a child of the window, and its destructor joins
  // the thread.
  runner_->Cancel();
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation), QLatin1String(SettingsName));
  store.setValue(QLatin1String(SizeKey), size());
  store.setValue(QLatin1String(FolderKey), lastFolder_);
  QMainWindow::closeEvent(event);
}

void FileWindow::changeEvent(QEvent* event) {
  // The parameter window may have stored a GPS.ini in the meantime.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !runner_->Running()) job_->RefreshParams();
  QMainWindow::changeEvent(event);
}

}  // namespace Windows
