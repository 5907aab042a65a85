// The file window's run: checking the inputs and targets, the worker's
// progress, and the results of each input.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "files/code_page.h"
#include "files/text_file.h"
#include "windows/file_input.h"
#include "windows/file_job_panel.h"
#include "windows/file_preview_model.h"
#include "windows/file_runner.h"
#include "windows/file_window.h"
#include "windows/platform_ui.h"
#include "windows/text.h"

namespace Windows {
namespace {

// A converted file is copied into the clipboard up to this size [bytes].
constexpr qint64 LargestCopiedFile = 64 << 20;
// A click on an error line beyond the preview reads the preview on to that
// line up to here; a later line is read alone and shown as text.
constexpr std::uint64_t FurthestPreviewLine = 5000;
// A line shown from beyond the preview is read up to this many bytes.
constexpr std::size_t ShownLineBytes = 2000;

// Wraps a name in German quotation marks for messages.
QString Quoted(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

QString Number(std::uint64_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

// "1 Punkt", "2.345 Punkte".
QString Counted(std::uint64_t n, const char* one, const char* many) {
  return Number(n) + QLatin1Char(' ') + FromUtf8(n == 1 ? one : many);
}

// Text that is valid UTF-8 is taken as it is. Any other text is read as Windows-1252 and
// converted. The clipboard, the output head and lines shown beyond the preview all use this.
QString ClipboardText(const std::string& bytes) {
  return FromUtf8(Files::IsValidUtf8(bytes) ? bytes : Files::Cp1252ToUtf8(bytes));
}

}  // namespace

// Checks the chosen inputs in order and stops at the first problem. `refuse` selects that input in
// the list and shows its quoted title with the message. Targets that already exist are only asked
// about once all inputs pass, in a single question for all of them.
bool FileWindow::ReadyToRun(const FileJob& job, const std::vector<int>& chosen) {
  const auto refuse = [this](std::size_t i, const QString& message) {
    inputList_->setCurrentRow(static_cast<int>(i));
    ui_.ShowMessage(Quoted(inputs_[i].title) + QStringLiteral(": ") + message);
    return false;
  };
  QStringList targets;
  for (const int index : chosen) {
    const auto i = static_cast<std::size_t>(index);
    Input& in = inputs_[i];
    // The preview is read again with the job now chosen, so `problem` and `stopped` reflect the
    // current rules rather than those of an earlier preview.
    LoadPreview(in);
    if (!in.problem.isEmpty()) return refuse(i, in.problem);
    if (in.preview.stopped) {
      return refuse(i,
                    FromUtf8(in.preview.stopMessage) +
                        QStringLiteral("\n\nBitte zuerst in der Vorschau die Spalten oder das Trennzeichen wählen."));
    }
    if (!in.pendingRoles.empty()) {
      return refuse(i, QStringLiteral("Die Rollen der Spalten sind noch nicht vollständig gewählt."));
    }
    // A clipboard input has no target file, so it skips every target check.
    if (in.toClipboard) continue;
    const QString target = TargetOf(in, job);
    if (target.isEmpty()) return refuse(i, QStringLiteral("Bitte eine Zieldatei angeben."));
    // Every input file in the list is compared, not only the chosen ones. A target may not be any
    // of them, whether it matches by path or by `SameFile`.
    for (const Input& other : inputs_) {
      if (other.path.isEmpty()) continue;
      if (QFileInfo(other.path) == QFileInfo(target) || SameFile(ToFilePath(other.path), ToFilePath(target))) {
        return refuse(i, QStringLiteral("Die Zieldatei %1 ist eine Eingabedatei. Bitte einen anderen Namen wählen: "
                                        "eine Eingabe wird nie überschrieben.")
                             .arg(Quoted(QDir::toNativeSeparators(target))));
      }
    }
    // Targets are compared by absolute path, so two inputs whose defaults name the same file are
    // caught before anything is written.
    if (targets.contains(QFileInfo(target).absoluteFilePath())) {
      return refuse(i, QStringLiteral("Zwei Eingaben haben dieselbe Zieldatei %1.").arg(Quoted(target)));
    }
    targets << QFileInfo(target).absoluteFilePath();
  }
  QStringList existing;
  for (const QString& target : targets) {
    if (QFileInfo::exists(target)) existing << QDir::toNativeSeparators(target);
  }
  // Answering No to the replace question refuses the whole run, not just the inputs with existing
  // targets.
  return existing.isEmpty() || ConfirmReplacing(existing);
}

// No is both the default and the escape button, so Enter or Esc never replaces a file.
bool FileWindow::ConfirmReplacing(const QStringList& existing) {
  QMessageBox box(QMessageBox::Question, AppTitle(),
                  (existing.size() == 1 ? QStringLiteral("Die Zieldatei gibt es schon:\n")
                                        : QStringLiteral("Diese Zieldateien gibt es schon:\n")) +
                      existing.join(QLatin1Char('\n')) + QStringLiteral("\n\nErsetzen?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName(QStringLiteral("ReplaceQuestion"));
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Ersetzen"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nicht umrechnen"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return ui_.ShowModal(box) == QMessageBox::Yes;
}

// Converts either all inputs or only the current row. With no row selected, `chosen` is empty and
// nothing happens. The panel's parameters are refreshed before the job is taken, and the same job
// serves the checks, the targets and the runner.
void FileWindow::Convert(bool all) {
  if (runner_->Running()) return;
  if (inputs_.empty()) {
    ui_.ShowMessage(QStringLiteral("Zuerst Dateien öffnen, hierher ziehen oder Zeilen einfügen."));
    return;
  }
  std::vector<int> chosen;
  for (int i = 0; i < static_cast<int>(inputs_.size()); ++i) {
    if (all || i == inputList_->currentRow()) chosen.push_back(i);
  }
  if (chosen.empty()) return;
  job_->RefreshParams();
  const FileJob job = job_->Job();
  if (!ReadyToRun(job, chosen)) return;
  runInputs_ = chosen;
  std::vector<FileRunner::Task> tasks;
  for (const int index : chosen) {
    const auto i = static_cast<std::size_t>(index);
    Input& in = inputs_[i];
    // Old report and result are dropped, so the results show "Wartet auf die Umrechnung …" rather
    // than a previous run.
    in.report.reset();
    in.result.reset();
    FileRunner::Task& task = tasks.emplace_back();
    task.input = static_cast<int>(i);
    // A pasted input passes its text and an empty path; a file input passes its path.
    task.path = in.text ? std::string() : ToFilePath(in.path);
    task.text = in.text;
    // `savedTo` is fixed when the run starts. `ShowResults`, `ResultHead` and `CopyResult` later
    // read this name even if the target field changes. It is empty for the clipboard.
    in.savedTo = in.toClipboard ? QString() : TargetOf(in, job);
    task.target = ToFilePath(in.savedTo);
    task.choice = in.choice;
    // Removes the mark left by an earlier run from the list entry.
    inputList_->item(static_cast<int>(i))->setText(in.title);
  }
  SetRunning(true);
  runner_->Start(job, std::move(tasks));
  if (Input* in = Current()) ShowResults(*in);
}

// Disables the cancel button so it is pressed only once. The outcome arrives through
// `TaskFinished` and `RunFinished`.
void FileWindow::Cancel() {
  runner_->Cancel();
  cancel_->setEnabled(false);
  progressText_->setText(QStringLiteral("Wird abgebrochen …"));
}

// While running, every control that changes inputs, job, separator or target is disabled, and the
// table's header stops taking clicks. At the end the selected input is shown afresh.
void FileWindow::SetRunning(bool running) {
  const std::initializer_list<QWidget*> controls = {open_,      paste_,     remove_,     inputList_,   job_,
                                                    separator_, automatic_, toFile_,     toClipboard_, target_,
                                                    saveAs_,    convert_,   convertAll_, copy_};
  for (QWidget* w : controls) {
    w->setEnabled(!running);
  }
  table_->horizontalHeader()->setSectionsClickable(!running);
  cancel_->setEnabled(running);
  if (running) {
    progress_->setValue(0);
    progressText_->setText(QStringLiteral("Beginnt …"));
    progressTimer_->start();
  } else {
    progressTimer_->stop();
    ShowCurrent();
  }
}

// Nothing is shown between tasks, when `running_` is -1. While lines are counted, the range (0, 0)
// gives a busy bar. Afterwards the bar runs in thousandths: 2500 of 10000 lines gives 250. Lines
// done are capped at the total, and points per second count from the current input's start.
void FileWindow::ShowProgress() {
  const RunProgress& p = runner_->Progress();
  if (running_ < 0) return;
  QString which;
  if (runInputs_.size() > 1) {
    const auto position = std::find(runInputs_.begin(), runInputs_.end(), running_) - runInputs_.begin();
    // Gives the position in the run. With `runInputs_` {0, 3, 5} and input 3 running, the text
    // reads "Eingabe 2 von 3".
    which = QStringLiteral("Eingabe %1 von %2: ").arg(position + 1).arg(runInputs_.size());
  }
  if (p.counting) {
    progress_->setRange(0, 0);
    progressText_->setText(which + QStringLiteral("Zeilen werden gezählt …"));
    return;
  }
  progress_->setRange(0, 1000);
  const std::uint64_t total = p.linesTotal;
  const std::uint64_t done = std::min(p.LinesShown(), total);
  progress_->setValue(total ? static_cast<int>(1000.0 * static_cast<double>(done) / static_cast<double>(total)) : 0);
  const double seconds = static_cast<double>(QDateTime::currentMSecsSinceEpoch() - runStart_) / 1000.0;
  const std::uint64_t perSecond =
      seconds > 0 ? static_cast<std::uint64_t>(static_cast<double>(p.PointsDone()) / seconds) : 0;
  progressText_->setText(
      which + QStringLiteral("%1 von %2 Zeilen, %3 Punkte/s").arg(Number(done), Number(total), Number(perSecond)));
}

// Each input gets its own start time, so the rate in `ShowProgress` counts only the input now
// running.
void FileWindow::TaskStarted(int input) {
  running_ = input;
  runStart_ = QDateTime::currentMSecsSinceEpoch();
  QListWidgetItem* item = inputList_->item(input);
  item->setText(QStringLiteral("▶ ") + inputs_[static_cast<std::size_t>(input)].title);
  if (input == inputList_->currentRow()) summary_->setText(QStringLiteral("Wird umgerechnet …"));
  ShowProgress();
}

// The clipboard is filled only for a Done clipboard input. The list mark is ✓ for Done without bad
// lines, ⚠ for Done with bad lines, – for Cancelled, and ✗ for anything else.
void FileWindow::TaskFinished(int input, std::shared_ptr<const RunReport> report,
                              std::shared_ptr<const std::string> text) {
  Input& in = inputs_[static_cast<std::size_t>(input)];
  in.report = report;
  const bool done = report->outcome == RunReport::Outcome::Done;
  if (done && in.toClipboard) {
    in.result = text;
    QGuiApplication::clipboard()->setText(ClipboardText(*text));
  }
  QString mark;
  switch (report->outcome) {
    case RunReport::Outcome::Done:
      mark = report->bad ? QStringLiteral("⚠ ") : QStringLiteral("✓ ");
      break;
    case RunReport::Outcome::Cancelled:
      mark = QStringLiteral("– ");
      break;
    default:
      mark = QStringLiteral("✗ ");
      break;
  }
  inputList_->item(input)->setText(mark + in.title);
  if (input == inputList_->currentRow()) ShowResults(in);
}

// Counts outcomes over the run's inputs. Inputs the run never reached have no report and are not
// counted.
void FileWindow::RunFinished(const QString& failure) {
  const int last = running_;
  running_ = -1;
  int done = 0, cancelled = 0, failed = 0;
  for (const int index : runInputs_) {
    const Input& in = inputs_[static_cast<std::size_t>(index)];
    if (!in.report) continue;
    done += in.report->outcome == RunReport::Outcome::Done;
    cancelled += in.report->outcome == RunReport::Outcome::Cancelled;
    failed += in.report->outcome == RunReport::Outcome::Failed || in.report->outcome == RunReport::Outcome::Stopped;
  }
  // `SetRunning(false)` ends by showing the current input, so the progress texts below are written
  // after it and stay.
  SetRunning(false);
  progress_->setRange(0, 1000);
  // A non-empty failure means the run did not begin at all.
  if (!failure.isEmpty()) {
    progress_->setValue(0);
    progressText_->setText(QStringLiteral("Nicht umgerechnet."));
    ui_.ShowMessage(QStringLiteral("Die Umrechnung kann nicht beginnen: ") + failure);
    return;
  }
  // The input still running when the run ended received no report, which is also treated as a
  // cancel.
  if (cancelled || (last >= 0 && !inputs_[static_cast<std::size_t>(last)].report)) {
    progress_->setValue(0);
    progressText_->setText(QStringLiteral("Abgebrochen: die abgebrochene Eingabe wurde nicht gespeichert."));
    return;
  }
  progress_->setValue(failed ? 0 : 1000);
  // With three inputs of which two are Done, the text reads "Fertig: 2 von 3 Eingaben
  // umgerechnet."
  if (runInputs_.size() == 1) {
    progressText_->setText(failed ? QStringLiteral("Nicht umgerechnet.") : QStringLiteral("Fertig."));
  } else {
    progressText_->setText(QStringLiteral("Fertig: %1 von %2 Eingaben umgerechnet.").arg(done).arg(runInputs_.size()));
  }
}

// Clears and refills everything under the table for one input. Copy is enabled only when no run is
// going and the report is Done.
void FileWindow::ShowResults(const Input& in) {
  ShowPoints(&in);
  errors_->clear();
  resultHead_->clear();
  lineText_->clear();
  summary_->setStyleSheet(QString());
  const RunReport* r = in.report.get();
  copy_->setEnabled(!runner_->Running() && r && r->outcome == RunReport::Outcome::Done);
  if (!runner_->Running()) {
    // The progress line tells of the input shown.
    const bool done = r && r->outcome == RunReport::Outcome::Done;
    progress_->setRange(0, 1000);
    progress_->setValue(done ? 1000 : 0);
    progressText_->setText(done ? QStringLiteral("Fertig.") : QString());
  }
  if (!r) {
    summary_->setText(runner_->Running() ? QStringLiteral("Wartet auf die Umrechnung …")
                                         : QStringLiteral("Noch nicht umgerechnet."));
    return;
  }
  switch (r->outcome) {
    case RunReport::Outcome::Done: {
      QString text = QStringLiteral("%1 umgerechnet, %2 übernommen (Kopfzeile, Kommentare, leere Zeilen), %3")
                         .arg(Counted(r->points, "Punkt", "Punkte"), Counted(r->passedThrough, "Zeile", "Zeilen"),
                              Counted(r->bad, "Fehlerzeile", "Fehlerzeilen"));
      text += in.toClipboard
                  ? QStringLiteral(" – in die Zwischenablage kopiert.")
                  : QStringLiteral(" – gespeichert in %1.").arg(Quoted(QDir::toNativeSeparators(in.savedTo)));
      for (const std::string& note : r->notes) text += QStringLiteral("\nVerwendet: ") + FromUtf8(note);
      summary_->setText(text);
      if (r->bad) summary_->setStyleSheet(QStringLiteral("QLabel { color: #905000; }"));
      break;
    }
    case RunReport::Outcome::Cancelled:
      summary_->setText(QStringLiteral("Abgebrochen: es wurde nichts gespeichert."));
      break;
    case RunReport::Outcome::Stopped:
    case RunReport::Outcome::Failed:
      summary_->setText(FromUtf8(r->message));
      summary_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
      break;
  }
  resultTabs_->setTabText(0, QStringLiteral("Fehlerzeilen (%1)").arg(Number(r->bad)));
  if (r->outcome == RunReport::Outcome::Done) resultHead_->setPlainText(ResultHead(in));
  // Tab 0 lists bad lines and tab 1 the output head. A Done run without bad lines opens tab 1;
  // every other case opens tab 0.
  resultTabs_->setCurrentIndex(r->outcome == RunReport::Outcome::Done && r->bad == 0 ? 1 : 0);
  // Each listed error keeps its line number under `Qt::UserRole`, so a click can show that line.
  for (const ErrorLine& e : r->errors) {
    auto* item = new QListWidgetItem(QStringLiteral("Zeile %1: %2").arg(Number(e.line), FromUtf8(e.reason)), errors_);
    item->setData(Qt::UserRole, static_cast<qulonglong>(e.line));
  }
  // The report lists fewer errors than bad lines, and the remainder is summed in one entry that
  // cannot be clicked to a line.
  if (r->bad > r->errors.size()) {
    new QListWidgetItem(QStringLiteral("… und %1 weitere Fehlerzeilen: jede steht als "
                                       "„# Fehler in Zeile N: …“ in der Ausgabe.")
                            .arg(Number(r->bad - r->errors.size())),
                        errors_);
  }
}

void FileWindow::ShowLine(std::uint64_t line, bool readOn) {
  Input* in = Current();
  if (!in) return;
  int row = model_->RowOfLine(line);
  if (row < 0 && readOn && line <= FurthestPreviewLine) {
    // The preview reads on to the line.
    in->previewLines = static_cast<std::size_t>(line) + 10;
    LoadPreview(*in);
    ShowPreview(*in);
    row = model_->RowOfLine(line);
  }
  QString reason;
  if (in->report) {
    // The reason comes from the report's listed errors; a line missing from that list has none.
    for (const ErrorLine& e : in->report->errors) {
      if (e.line == line) reason = FromUtf8(e.reason);
    }
  }
  if (row >= 0) {
    table_->selectRow(row);
    table_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtCenter);
    lineText_->setText(QStringLiteral("Zeile %1: %2")
                           .arg(Number(line), reason.isEmpty() ? QStringLiteral("in der Vorschau markiert") : reason));
    return;
  }
  const std::optional<std::string> text =
      in->text ? LineOfText(*in->text, line, ShownLineBytes) : LineOfFile(ToFilePath(in->path), line, ShownLineBytes);
  table_->clearSelection();
  QString shown = QStringLiteral("Zeile %1 (hinter der Vorschau): %2")
                     .arg(Number(line), text ? Quoted(ClipboardText(*text)) : QStringLiteral("nicht mehr lesbar"));
  if (!reason.isEmpty()) shown += QLatin1Char('\n') + reason;
  lineText_->setText(shown);
}

// Takes at most 64 KiB from the kept result or the start of the saved file, without a UTF-8 BOM. A
// file that cannot be opened gives an empty head.
QString FileWindow::ResultHead(const Input& in) const {
  std::string head;
  if (in.result) {
    head = in.result->substr(0, 1 << 16);
  } else {
    std::FILE* f = std::fopen(ToFilePath(in.savedTo).c_str(), "rb");
    if (!f) return QString();
    head.resize(1 << 16);
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
  }
  if (head.starts_with(Files::Utf8Bom)) head.erase(0, Files::Utf8Bom.size());
  // Up to the end of line ResultLines, or of the last whole line of the block.
  std::size_t end = std::string::npos;
  // After the loop, `end` is the position of the ResultLines-th newline, or of the last newline in
  // the block if there are fewer.
  for (int line = 0; line < ResultLines; ++line) {
    const std::size_t next = head.find('\n', end == std::string::npos ? 0 : end + 1);
    if (next == std::string::npos) break;
    end = next;
  }
  // The block is cut when it fills all 64 KiB, so it may end mid-line, or when it holds more than
  // ResultLines lines. An 80-line block ends at the 50th newline. A short file of 30 lines is
  // shown whole.
  const bool cut = head.size() == (1u << 16) || std::count(head.begin(), head.end(), '\n') > ResultLines;
  if (cut && end != std::string::npos) head.resize(end);
  return ClipboardText(head);
}

// A clipboard result is copied again from memory. A saved file is read whole only up to 64 MiB,
// then stripped of its BOM and decoded as `ClipboardText` does.
void FileWindow::CopyResult() {
  const Input* in = Current();
  if (!in || !in->report || in->report->outcome != RunReport::Outcome::Done) return;
  if (in->result) {
    QGuiApplication::clipboard()->setText(ClipboardText(*in->result));
    return;
  }
  const QString& target = in->savedTo;
  if (QFileInfo(target).size() > LargestCopiedFile) {
    ui_.ShowMessage(QStringLiteral("Die Datei %1 ist zu groß für die Zwischenablage; bitte die Datei öffnen.")
                        .arg(Quoted(QDir::toNativeSeparators(target))));
    return;
  }
  std::string bytes;
  if (!Files::ReadWholeFile(ToFilePath(target), bytes)) {
    ui_.ShowMessage(
        QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(Quoted(QDir::toNativeSeparators(target))));
    return;
  }
  if (bytes.starts_with(Files::Utf8Bom)) bytes.erase(0, Files::Utf8Bom.size());
  QGuiApplication::clipboard()->setText(ClipboardText(bytes));
}

}  // namespace Windows
