// "Dateien umrechnen": whole point files in a window.  Files come from the
// file dialog (several at once), are dropped onto the window, or a block is
// pasted from the clipboard (a spreadsheet's TAB-separated rows); they stand
// in one list, and the selected one is previewed before anything is
// converted: its first lines split into fields as the reader sees them, the
// settled dialect in words, and each column's role in the point, chosen in
// the column's header where the reader cannot tell.  The conversion is
// chosen below (file_job_panel.h) with the equivalent gkconv command; the
// inputs are converted one after another on a worker thread with progress
// and a cancel button (file_runner.h), each into a file beside it (the
// input's name with the target system added) or into the clipboard.
// Afterwards the window counts the points and passed-through lines and lists
// every bad line; a click shows the line in the table.
//
// The window remembers its size and the last folder in the user's
// configuration folder (QSettings, organisation "GK-Wandler").
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "official/transformer.h"
#include "plausibility/hints.h"
#include "pointfile/preview.h"
#include "settings/shift_settings.h"
#include "windows/file_job.h"
#include "windows/file_preview_model.h"
#include "windows/file_run.h"
#include "windows/ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QTimer;

namespace Windows {

class FileJobPanel;
class FileRunner;
class MapWidget;

class FileWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `settings`: where the program looks for "GPS.ini"; `ui`: message boxes and file dialogs.
  FileWindow(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent = nullptr);
  ~FileWindow() override;

  // Adds files to the list as if opened in the dialog; the first is selected.
  void AddFiles(const QStringList& paths);
  // Adds a text as if pasted from the clipboard.
  void AddText(const QString& text);

  // Lines of the preview table.
  static constexpr std::size_t PreviewLines = 50;
  // Lines of the converted output shown after a run.
  static constexpr int ResultLines = 50;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // One entry of the list.
  struct Input {
    QString path;                             // a file; empty for a pasted text
    std::shared_ptr<const std::string> text;  // the pasted text
    QString title;                            // its entry in the list
    InputChoice choice;                       // -c and --separator
    std::vector<ColumnRole> pendingRoles;     // roles chosen so far, while not all are
    QString target;                           // the target file the user chose; empty: the default
    bool toClipboard = false;
    std::size_t previewLines = PreviewLines;
    PointFile::Preview preview;
    QString problem;  // why the input cannot be converted
    std::shared_ptr<const RunReport> report;
    QString savedTo;                            // the target file of the last run; empty: the clipboard
    std::shared_ptr<const std::string> result;  // converted text without target file
  };

  void CreateControls();
  QWidget* CreateInputArea();
  QWidget* CreateOutputArea();
  void RestoreSettings();

  // --- Inputs and their preview ---
  void OpenFiles();
  void Paste();
  void RemoveInput();
  Input* Current();
  // Reads the preview of an input with the job's rules.
  void LoadPreview(Input& input);
  // Shows the selected input: its preview, roles, choices, target and results.
  void ShowCurrent();
  void ShowPreview(const Input& input);
  std::vector<ColumnRole> RolesOf(const Input& input) const;
  void ShowColumnMenu(int column);
  void ChooseRole(int column, ColumnRole role);
  void TakeSuggestion();
  void ChooseAutomaticColumns();
  void SeparatorChosen();

  // --- The job ---
  void JobChanged();
  PointFile::PointShape Shape();
  QString TargetOf(const Input& input, const FileJob& job) const;
  void ShowCommand();
  void ChooseTarget();
  void TargetModeChanged();

  // --- The run ---
  // Converts the selected input, or all of them one after another.
  void Convert(bool all);
  // Whether the inputs can be converted; otherwise the message, the input selected.
  bool ReadyToRun(const FileJob& job, const std::vector<int>& chosen);
  bool ConfirmReplacing(const QStringList& existing);
  void Cancel();
  void ShowProgress();
  void TaskStarted(int input);
  void TaskFinished(int input, std::shared_ptr<const RunReport> report, std::shared_ptr<const std::string> text);
  void RunFinished(const QString& failure);
  void SetRunning(bool running);
  void ShowResults(const Input& input);
  // Line `line` of the input: selected in the table where the preview holds
  // it (`readOn`: read on to it where it is not far), else its number and
  // text under the results.
  void ShowLine(std::uint64_t line, bool readOn = true);
  // The first lines of the converted output of an input.
  QString ResultHead(const Input& input) const;
  void CopyResult();

  // --- The map (file_window_map.cpp) ---
  QWidget* CreateMapArea();
  // The converted points of the input on the map; none without a run.
  void ShowPoints(const Input* in);
  // A point clicked on the map: its line.
  void PointPicked(quint64 id);
  // The plausibility hints of the run under the map; the hint of its first
  // hinted point, where that is swapped values, with a button.
  void ShowHints(const Input* in);
  // What the hints say of the first hinted point of a run.
  std::vector<Plausibility::Hint> HintsOf(const LinePositions::HintedPoint& point);
  // Exchanges the columns of the first two values and converts again.
  void SwapColumns();

  Settings::ShiftSettings& settings_;
  Ui& ui_;
  Official::Transformer axes_;  // the axes of the systems, for the preview's rules
  std::vector<Input> inputs_;
  QString lastFolder_;
  std::vector<int> runInputs_;  // the inputs of the run, in order
  int running_ = -1;            // the input being converted
  std::uint64_t runLines_ = 0;
  qint64 runStart_ = 0;  // ms since epoch, of the current input

  FilePreviewModel* model_ = nullptr;
  FileJobPanel* job_ = nullptr;
  FileRunner* runner_ = nullptr;
  QTimer* progressTimer_ = nullptr;
  QListWidget* inputList_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* paste_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* dialect_ = nullptr;
  QLabel* ambiguity_ = nullptr;
  QPushButton* suggestion_ = nullptr;
  QTableView* table_ = nullptr;
  QComboBox* separator_ = nullptr;
  QLabel* rolesHint_ = nullptr;
  QPushButton* automatic_ = nullptr;
  QRadioButton* toFile_ = nullptr;
  QRadioButton* toClipboard_ = nullptr;
  QLineEdit* target_ = nullptr;
  QPushButton* saveAs_ = nullptr;
  QPushButton* convert_ = nullptr;
  QPushButton* convertAll_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* progressText_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* resultTabs_ = nullptr;
  QListWidget* errors_ = nullptr;
  QPlainTextEdit* resultHead_ = nullptr;
  QLabel* lineText_ = nullptr;
  QPushButton* copy_ = nullptr;
  MapWidget* map_ = nullptr;
  QLabel* mapText_ = nullptr;
  QLabel* hintText_ = nullptr;
  QPushButton* swapColumns_ = nullptr;
  // The checker of the hints, on the shared state map once it is loaded.
  std::shared_ptr<const States::StateMap> hintMap_;
  std::optional<Plausibility::Checker> checker_;
  const LinePositions* shownPositions_ = nullptr;  // the points on the map
};

}  // namespace Windows
