// "Dateien umrechnen" on real widgets: files from the dialog and dropped
// onto the window, a block pasted from the clipboard, the preview and the
// column roles chosen in the table's header, a run cancelled halfway, the
// error list and its click, and for a table of inputs and conversions the
// saved file against gkconv run with the command line the window shows.
#include "windows/file_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QUrl>

#include "window_test.h"
#include "windows/file_job.h"
#include "windows/open_file_dlg.h"

// QString in the messages of failed expectations.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using Windows::FileWindow;

// A German spreadsheet's CSV: byte-order mark, header, point numbers in
// front (so that -c is needed), decimal commas, CR LF, a remark behind.
const QByteArray GermanCsv =
    "\xEF\xBB\xBFPunkt;Rechtswert;Hochwert;H\xC3\xB6he;Bemerkung\r\n"
    "1001;4417807,78;5968789,62;0,0;Kirchturm\r\n"
    "1002;4417900,12;5968800,50;12,5;Grenzstein; alt\r\n"
    "# Messung 1985\r\n"
    "\r\n"
    "1003;4418000;5969000;3;\r\n";

// Fixture for the window's tests. Each test writes its inputs into `folder`, drives the window
// only through its widgets' object names, and records dialogs and messages in `ui`. Several tests
// then compare what the window saved with what gkconv writes when run with the command line the
// window shows (RunShown).
class FileWindowTest : public WindowTest {
 protected:
  // Qt reads XDG_CONFIG_HOME once per process: the user's settings of each
  // test go to its own configuration folder.
  void SetUp() override {
    WindowTest::SetUp();
    // The tests check for this folder's result: in the first test the window's settings must end
    // up as config/GK-Wandler/Dateifenster.ini under `folder`, and no .ini file may appear in
    // `folder` itself.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
  }

  // Writes the bytes unchanged, with no text conversion, because the tests rely on BOMs, CR LF and
  // Windows-1252 bytes reaching the file as given. Missing parent folders are created first, so
  // names such as "aufmass/a.csv" work. A failed open only fails the expectation; the path is
  // still returned and the test goes on.
  QString Write(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
  }

  // A file that cannot be opened reads as an empty array, the same as an empty file. The case loop
  // therefore asserts that the saved file is not empty before it compares anything.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Picks the entry by its item data, not by its text or position. The ASSERT only leaves this
  // helper, so after a missing entry the test goes on with the list unchanged.
  static void Choose(const FileWindow& window, const char* list, const QVariant& data) {
    auto* combo = Find<QComboBox>(window, list);
    const int index = combo->findData(data);
    ASSERT_GE(index, 0) << list << " " << data.toString().toStdString();
    combo->setCurrentIndex(index);
  }

  // Picks by position, so the indices the tests pass (for example CboConversion 3 for the gkconv
  // transform) follow the order in which the window fills the list.
  static void ChooseIndex(const FileWindow& window, const char* list, int index) {
    Find<QComboBox>(window, list)->setCurrentIndex(index);
  }

  // Clicks Umrechnen and waits until the run has ended.
  static void ConvertAndWait(const FileWindow& window) {
    // A run disables CmdConvert (one test asserts this right after the click), so its being
    // enabled again marks the end of the run. On a timeout only the expectation fails, and the
    // caller reads the window's state anyway.
    Click(window, "CmdConvert");
    auto* convert = Find<QPushButton>(window, "CmdConvert");
    EXPECT_TRUE(QTest::qWaitFor([convert] { return convert->isEnabled(); }, 120000));
  }

  static QTableView* Table(const FileWindow& window) { return Find<QTableView>(window, "PreviewTable"); }

  // The header text has two lines: the column's number with its header name, if any, and then its
  // role after "▾". A column without a role shows "—", for example "Spalte 2: Rechtswert\n▾ —".
  static QString HeaderText(const FileWindow& window, int column) {
    return Table(window)->model()->headerData(column, Qt::Horizontal).toString();
  }

  // Clicks the header of a column and picks a role from its menu.
  static void ChooseRole(const FileWindow& window, int column, int role) {
    QHeaderView* header = Table(window)->horizontalHeader();
    // Clicks 5 pixels inside the section's left edge at half the header's height, in viewport
    // coordinates. sectionViewportPosition already takes any horizontal scrolling into account.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    // The menu is looked up among the window's children by name, and its actions are named after
    // the role number: role 3 is "Role_3".
    auto* menu = window.findChild<QMenu*>(QStringLiteral("ColumnMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    auto* action = menu->findChild<QAction*>(QStringLiteral("Role_%1").arg(role));
    ASSERT_NE(action, nullptr);
    action->trigger();
    // Closing the menu keeps the next call's visibility check honest. A menu left open would pass
    // that check even if the next click opened nothing.
    menu->close();
  }

  static QStringList ListTexts(const FileWindow& window, const char* list) {
    QStringList texts;
    auto* widget = Find<QListWidget>(window, list);
    // Texts in list order, with whatever marks the window puts in front, such as "✓ " for a
    // converted input.
    for (int i = 0; i < widget->count(); ++i) texts << widget->item(i)->text();
    return texts;
  }

  static QString Command(const FileWindow& window) { return Find<QLineEdit>(window, "Command")->text(); }

  // Runs the command line the window shows, with the built gkconv, in the
  // shell; `input` is its standard input.  Returns its standard output.
  static QByteArray RunShown(const QString& command, const QByteArray& input = {}) {
    EXPECT_TRUE(command.startsWith(QStringLiteral("gkconv "))) << command.toStdString();
    // Replaces only the leading word with the quoted path of the built binary. mid() keeps the
    // following space, so "gkconv krass2bessel" becomes "<path> krass2bessel".
    const QString line =
        QString::fromStdString(PointFile::ShellQuoted(GKCONV_PATH)) + command.mid(QStringLiteral("gkconv").size());
    QProcess sh;
    // The command goes through /bin/sh so that its quoting and any " > 'target'" redirection act
    // exactly as they would for a user who copies the line into a shell.
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    EXPECT_TRUE(sh.waitForStarted(10000));
    sh.write(input);
    // Closing stdin gives gkconv the end of its input. Without it, a program reading standard
    // input would keep waiting until the timeout.
    sh.closeWriteChannel();
    EXPECT_TRUE(sh.waitForFinished(60000));
    // Exit codes 0 and 1 both pass; anything higher fails and prints gkconv's standard error. The
    // output returned is empty when the command redirects into a file.
    EXPECT_LE(sh.exitCode(), 1) << sh.readAllStandardError().toStdString();
    return sh.readAllStandardOutput();
  }

  QStringList FolderNames(const QString& sub = QString()) const {
    // Only files, sorted by name, with no subfolders. A test that has written into aufmass/ or
    // config/ can therefore still expect an empty list for `folder` itself.
    return QDir(folder.filePath(sub)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }
};

TEST_F(FileWindowTest, StartWindowMenuOpensIt) {
  Windows::Krass2GK start(settings, ui);
  // The start window's action is found by object name, and the file window is then found among all
  // top-level widgets by its object name and visibility.
  auto* open = start.findChild<QAction*>(QStringLiteral("actionFiles"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("Dateien umrechnen"));
  open->trigger();
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("FileWindow") && w->isVisible()) window = w;
  }
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Dateien umrechnen"));
  // Differing minimum and maximum sizes show that the window's size is not fixed.
  EXPECT_NE(window->minimumSize(), window->maximumSize());  // resizable
  window->close();
  // Deferred deletions queued by closing are carried out now, before the test's settings and ui go
  // away.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FileWindowTest, OpensSeveralFilesInTheLastFolderAndRemembersFolderAndSize) {
  const QString a = Write(QStringLiteral("aufmass/a.csv"), GermanCsv);
  const QString b = Write(QStringLiteral("aufmass/b.txt"), "4417807.78 5968789.62 0\n");
  {
    FileWindow window(settings, ui);
    window.show();
    ui.onFileDialog = [&](QFileDialog& dialog) {
      dialog.setDirectory(QFileInfo(a).absolutePath());
      // Both names are given as one quoted list, as the dialog's file name field takes several
      // files.
      dialog.selectFile(QStringLiteral("\"a.csv\" \"b.txt\""));
      static_cast<QDialog&>(dialog).accept();
    };
    Click(window, "CmdOpen");
    EXPECT_EQ(ListTexts(window, "InputList"), (QStringList{"a.csv", "b.txt"}));
    EXPECT_EQ(Find<QListWidget>(window, "InputList")->currentRow(), 0);
    EXPECT_EQ(Text(window, "Dialect"),
              QStringLiteral("Erkannt: Semikolon, Dezimalkomma, Kopfzeile, UTF-8 mit BOM, Windows-Zeilenenden"));
    // Six rows: header, two points, the comment, the empty line and the last point. The preview
    // keeps the lines gkconv does not convert.
    EXPECT_EQ(Table(window)->model()->rowCount(), 6);
    // "Grenzstein; alt" is split at its semicolon, so row 2 gets a sixth field, " alt", with its
    // leading space kept.
    EXPECT_EQ(Table(window)->model()->data(Table(window)->model()->index(2, 5)).toString(), QStringLiteral(" alt"));
    EXPECT_EQ(HeaderText(window, 1), QStringLiteral("Spalte 2: Rechtswert\n▾ —"));

    Find<QListWidget>(window, "InputList")->setCurrentRow(1);
    EXPECT_EQ(Text(window, "Dialect"), QStringLiteral("Erkannt: Leerzeichen, Dezimalpunkt, ohne Kopfzeile, UTF-8"));
    // Without a header and without point numbers in front, the first column gets the easting role
    // at once, whereas a.csv's columns stay without roles until they are chosen.
    EXPECT_EQ(HeaderText(window, 0), QStringLiteral("Spalte 1\n▾ Rechtswert/Ostwert"));
    // The target is proposed beside the input, named input name + "_gk3" + the input's suffix, and
    // is shown with native separators.
    EXPECT_EQ(Find<QLineEdit>(window, "TargetPath")->text(),
              QDir::toNativeSeparators(folder.filePath(QStringLiteral("aufmass/b_gk3.txt"))));

    // Both converted one after the other, the first once its columns are chosen.
    Find<QListWidget>(window, "InputList")->setCurrentRow(0);
    // a.csv is ambiguous, so its columns get roles from the suggestion before the run over all
    // inputs.
    Click(window, "CmdSuggestion");
    EXPECT_TRUE(Find<QPushButton>(window, "CmdConvertAll")->isVisible());
    Click(window, "CmdConvertAll");
    auto* all = Find<QPushButton>(window, "CmdConvertAll");
    // During the run over all inputs CmdConvertAll is the button that is disabled, so the wait is
    // on that button.
    EXPECT_TRUE(QTest::qWaitFor([all] { return all->isEnabled(); }, 60000));
    EXPECT_EQ(ListTexts(window, "InputList"), (QStringList{"✓ a.csv", "✓ b.txt"}));
    EXPECT_EQ(FolderNames(QStringLiteral("aufmass")), (QStringList{"a.csv", "a_gk3.csv", "b.txt", "b_gk3.txt"}));
    EXPECT_EQ(Text(window, "ProgressText"), QStringLiteral("Fertig: 2 von 2 Eingaben umgerechnet."));

    Click(window, "CmdOpen");  // the second dialog opens where the first ended
    // The size is set before closing, so that the next window can be checked for it after reading
    // the settings.
    window.resize(900, 700);
    window.close();
  }
  FileWindow again(settings, ui);
  ui.onFileDialog = nullptr;
  Click(again, "CmdOpen");
  // One folder is recorded per dialog: the first open, the second open and the one in the new
  // window. Both later dialogs must start in the folder the first one ended in; the first dialog's
  // folder is not checked.
  ASSERT_EQ(ui.fileDialogFolders.size(), 3);
  EXPECT_EQ(ui.fileDialogFolders[1], QFileInfo(a).absolutePath());
  EXPECT_EQ(ui.fileDialogFolders[2], QFileInfo(a).absolutePath());
  EXPECT_EQ(again.size(), QSize(900, 700));
  // In the user's configuration folder, never beside the program.
  EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("config/GK-Wandler/Dateifenster.ini"))));
  // Only the folder's own top level is searched; the ini is expected under config/.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.ini")}, QDir::Files), QStringList());
  EXPECT_EQ(FolderNames(), QStringList());
}

TEST_F(FileWindowTest, SaveAsNamesTheTargetInTheCommandAndTheRun) {
  const QString input = Write(QStringLiteral("p.txt"), "4417807.78 5968789.62 0\n");
  FileWindow window(settings, ui);
  window.AddFiles({input});
  const QString chosen = folder.filePath(QStringLiteral("neu/Ergebnis (Bessel).txt"));
  QDir().mkpath(QFileInfo(chosen).absolutePath());
  // The chosen name has a space and parentheses in it, which the command line must quote for the
  // shell.
  ui.onSaveDialog = [&](const QString&) { return chosen; };
  Click(window, "CmdSaveAs");
  // The dialog is offered the default target beside the input, p_gk3.txt.
  EXPECT_EQ(ui.savesProposed, QStringList{folder.filePath(QStringLiteral("p_gk3.txt"))});
  EXPECT_EQ(Find<QLineEdit>(window, "TargetPath")->text(), QDir::toNativeSeparators(chosen));
  // The target shows up as a single-quoted shell redirection at the end of the command.
  EXPECT_TRUE(Command(window).endsWith(QStringLiteral(" > '%1'").arg(chosen))) << Command(window).toStdString();
  ConvertAndWait(window);
  // Cutting the command at " > " drops the redirection, so gkconv's output arrives on standard
  // output and is compared with the saved file.
  EXPECT_EQ(Read(chosen), RunShown(Command(window).section(QStringLiteral(" > "), 0, 0)));

  // The save dialog as the platform's user sees it: saving, in the proposed folder, the proposed name.
  QFileDialog dialog;
  // Qt's own dialog is used, so its directory and selected files can be read back from the widget.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The filter is passed as "description|pattern".
  Windows::SetUpSaveFileDlg(dialog, {QStringLiteral("Speichern"), chosen, QStringLiteral("Alle Dateien (*.*)|*.*")});
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.directory().absolutePath(), QFileInfo(chosen).absolutePath());
  EXPECT_EQ(dialog.selectedFiles(), QStringList{chosen});
}

TEST_F(FileWindowTest, DroppedFilesJoinTheList) {
  const QString a = Write(QStringLiteral("a.txt"), "4417807.78 5968789.62 0\n");
  const QString b = Write(QStringLiteral("b.txt"), "4417807.78 5968789.62 0\n");
  FileWindow window(settings, ui);
  window.show();
  QMimeData data;
  // The web address is not a local file; the window must take only the two local files.
  data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl(QStringLiteral("https://example.org/c.csv"))});
  // The enter event must be accepted, or a real drag would never reach the drop.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(ListTexts(window, "InputList"), (QStringList{"a.txt", "b.txt"}));
  // Dropping the same paths again adds nothing: each path is listed once.
  QApplication::sendEvent(&window, &drop);  // the same files again: no second entry
  EXPECT_EQ(ListTexts(window, "InputList"), (QStringList{"a.txt", "b.txt"}));
}

// A spreadsheet's block: TAB-separated rows with decimal commas.  It is read
// as such, and the result goes back into the clipboard as gkconv writes it.
TEST_F(FileWindowTest, PastedBlockIsReadAsTheSpreadsheetsRowsAndGoesBackIntoTheClipboard) {
  const QString block = QStringLiteral(
      "Name\tRechtswert\tHochwert\tHöhe\n"
      "P1\t4417807,78\t5968789,62\t0\n"
      "P2\t4417900,12\t5968800,5\t12,5\n");
  QGuiApplication::clipboard()->setText(block);
  FileWindow window(settings, ui);
  window.show();
  // Ctrl+V only reaches the window's shortcut when the window is active, hence the wait before the
  // key click.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
  // The entry counts all three lines of the block, including its header.
  ASSERT_EQ(ListTexts(window, "InputList"), QStringList{QStringLiteral("Eingefügt 1 (3 Zeilen)")});
  EXPECT_EQ(Text(window, "Dialect"), QStringLiteral("Erkannt: TAB, Dezimalkomma, Kopfzeile, UTF-8"));
  EXPECT_TRUE(Find<QRadioButton>(window, "OptClipboard")->isChecked());
  // With the clipboard as target there is no redirection, and RunShown feeds the block to gkconv
  // on standard input.
  EXPECT_EQ(Command(window), QStringLiteral("gkconv krass2bessel"));
  // The preview shows the field as read, with its decimal comma.
  EXPECT_EQ(Table(window)->model()->data(Table(window)->model()->index(1, 1)).toString(), QStringLiteral("4417807,78"));

  ConvertAndWait(window);
  const QString converted = QGuiApplication::clipboard()->text();
  // The clipboard's text is compared as UTF-8 bytes with gkconv's output for the same block.
  EXPECT_EQ(converted.toUtf8(), RunShown(Command(window), block.toUtf8()));
  EXPECT_EQ(Find<QPlainTextEdit>(window, "ResultHead")->toPlainText(), converted);
  // Back in the block's own dialect: decimal commas, no padding, so that
  // the spreadsheet reads numbers.
  EXPECT_TRUE(converted.startsWith(
      QStringLiteral("Name\tRechtswert\tHochwert\tHöhe\nP1\t3615233,243\t5968895,872\t1,791\n")))
      << converted.toStdString();
  // The one line taken over unchanged is the block's header.
  EXPECT_TRUE(Text(window, "Summary").startsWith(QStringLiteral("2 Punkte umgerechnet, 1 Zeile übernommen")))
      << Text(window, "Summary").toStdString();
  // Nothing is written to disk when the clipboard is the target.
  EXPECT_EQ(FolderNames(), QStringList());

  // The button pastes as well: a second entry.
  Click(window, "CmdPaste");
  // Unlike dropped files, the same clipboard content pasted again makes a new entry.
  EXPECT_EQ(ListTexts(window, "InputList").size(), 2);
}

TEST_F(FileWindowTest, PastedMegabytesAreConverted) {
  QString block;
  // Each line is about 30 characters, so 150000 lines come to more than 4 MiB, which the assertion
  // below checks.
  for (int i = 0; i < 150000; ++i) block += QStringLiteral("P%1\t4417807,78\t5968789,62\t%2\n").arg(i).arg(i % 90);
  ASSERT_GT(block.size(), 4 << 20);
  QGuiApplication::clipboard()->setText(block);
  FileWindow window(settings, ui);
  window.show();
  Click(window, "CmdPaste");
  // Counts are shown with German thousands points, so 150000 reads "150.000".
  ASSERT_EQ(ListTexts(window, "InputList"), QStringList{QStringLiteral("Eingefügt 1 (150.000 Zeilen)")});
  ConvertAndWait(window);
  EXPECT_TRUE(Text(window, "Summary").startsWith(QStringLiteral("150.000 Punkte umgerechnet")))
      << Text(window, "Summary").toStdString();
  // One newline per input line, since the block has no header: every line comes back converted.
  EXPECT_EQ(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 150000);
}

// A file that went away or is no text: a German message, nothing written.
TEST_F(FileWindowTest, FilesThatCannotBeReadAreReportedAndNothingIsWritten) {
  const QString gone = Write(QStringLiteral("weg.txt"), "4417807.78 5968789.62 0\n");
  // The length is given because the bytes contain NUL; built from the literal alone, the array
  // would end at the first NUL.
  const QString binary = Write(QStringLiteral("bild.jpg"), QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
  FileWindow window(settings, ui);
  window.show();
  window.AddFiles({gone, binary});
  // At this point the first input is current and its text is readable, so no ambiguity is shown.
  EXPECT_TRUE(Find<QLabel>(window, "Ambiguity")->text().isEmpty());
  // The file is removed after it has been listed, so the failure happens only when the run opens
  // it.
  ASSERT_TRUE(QFile::remove(gone));
  ConvertAndWait(window);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(ui.messages[0],
            QStringLiteral("„weg.txt“: Die Datei „%1“ kann nicht geöffnet werden (die Datei gibt es "
                           "nicht (mehr)).")
                .arg(gone));
  // The binary input is only reported once it is made current; converting it adds a second message
  // and writes no target.
  Find<QListWidget>(window, "InputList")->setCurrentRow(1);
  EXPECT_EQ(Text(window, "Ambiguity"),
            QStringLiteral("Die Datei „%1“ ist keine Textdatei (sie enthält Binärdaten) und wird nicht "
                           "umgerechnet.")
                .arg(binary));
  ConvertAndWait(window);
  EXPECT_EQ(ui.messages.size(), 2);
  // Neither failed input leaves a target file behind.
  EXPECT_EQ(FolderNames(), QStringList{QStringLiteral("bild.jpg")});
}

// A German spreadsheet's CSV saved as Windows-1252 is shown as it reads.
TEST_F(FileWindowTest, Windows1252FileIsShownWithItsUmlauts) {
  const QString input = Write(QStringLiteral("ansi.csv"),
                              "Rechtswert;Hochwert;H\xF6he;Stra\xDF"
                              "e\r\n4417807,78;5968789,62;0,0;M\xFChlweg\r\n");
  FileWindow window(settings, ui);
  window.AddFiles({input});
  EXPECT_EQ(Text(window, "Dialect"),
            QStringLiteral("Erkannt: Semikolon, Dezimalkomma, Kopfzeile, Windows-1252, Windows-Zeilenenden"));
  // The column named Höhe gets the height role from its header name; "Straße" gets none.
  EXPECT_EQ(HeaderText(window, 2), QStringLiteral("Spalte 3: Höhe\n▾ Höhe"));
  EXPECT_EQ(Table(window)->model()->data(Table(window)->model()->index(1, 3)).toString(), QStringLiteral("Mühlweg"));
  EXPECT_EQ(HeaderText(window, 3), QStringLiteral("Spalte 4: Straße\n▾ —"));
}

// Where gkconv would stop for -c, the window marks the ambiguity and
// converts nothing until the user has given the columns their roles.
TEST_F(FileWindowTest, AmbiguousColumnsAreChosenInTheHeaderBeforeAnythingIsConverted) {
  const QString input = Write(QStringLiteral("punkte.csv"), GermanCsv);
  FileWindow window(settings, ui);
  window.show();
  window.AddFiles({input});
  auto* ambiguity = Find<QLabel>(window, "Ambiguity");
  EXPECT_TRUE(ambiguity->isVisible());
  EXPECT_TRUE(ambiguity->text().startsWith(
      QStringLiteral("gkconv: %1, Zeile 2: nicht eindeutig, welche Zahlen der Punkt sind").arg(input)))
      << ambiguity->text().toStdString();
  EXPECT_TRUE(Find<QPushButton>(window, "CmdSuggestion")->isVisible());
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(HeaderText(window, c).endsWith(QStringLiteral("▾ —"))) << c;

  // Converting before any roles are chosen gives one message and writes nothing.
  ConvertAndWait(window);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("Bitte zuerst in der Vorschau die Spalten")))
      << ui.messages[0].toStdString();
  EXPECT_EQ(FolderNames(), QStringList{QStringLiteral("punkte.csv")});

  // Roles 1, 2 and 3 show as easting, northing and height in the headers and hints below.
  ChooseRole(window, 1, 1);
  ChooseRole(window, 2, 2);
  EXPECT_EQ(Text(window, "RolesHint"), QStringLiteral("Noch zu wählen: Höhe"));
  EXPECT_EQ(HeaderText(window, 2), QStringLiteral("Spalte 3: Hochwert\n▾ Hochwert/Nordwert"));
  ChooseRole(window, 3, 3);
  EXPECT_FALSE(ambiguity->isVisible());
  EXPECT_EQ(HeaderText(window, 3), QStringLiteral("Spalte 4: Höhe\n▾ Höhe"));
  // -c lists 1-based column numbers in role order: columns 1, 2 and 3 (0-based) for roles 1, 2 and
  // 3 give "2,3,4".
  EXPECT_TRUE(Command(window).contains(QStringLiteral(" -c 2,3,4 "))) << Command(window).toStdString();
  // The point's fields are shaded in each point line.
  EXPECT_TRUE(Table(window)->model()->data(Table(window)->model()->index(1, 1), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(Table(window)->model()->data(Table(window)->model()->index(1, 0), Qt::BackgroundRole).isValid());

  // A role moved to another column takes it from the one that had it.
  ChooseRole(window, 0, 3);
  EXPECT_TRUE(Command(window).contains(QStringLiteral(" -c 2,3,1 "))) << Command(window).toStdString();
  ChooseRole(window, 3, 3);

  ConvertAndWait(window);
  const QString target = folder.filePath(QStringLiteral("punkte_gk3.csv"));
  EXPECT_EQ(FolderNames(), (QStringList{"punkte.csv", "punkte_gk3.csv"}));
  EXPECT_EQ(Read(target), RunShown(Command(window).section(QStringLiteral(" > "), 0, 0)));
  // The three lines taken over are the header, the comment and the empty line.
  EXPECT_TRUE(Text(window, "Summary").startsWith(QStringLiteral("3 Punkte umgerechnet, 3 Zeilen übernommen")))
      << Text(window, "Summary").toStdString();
}

TEST_F(FileWindowTest, ACancelledRunLeavesNothingAndTheProgressMoves) {
  QByteArray lines;
  // A million lines, large enough that the run is still going when the progress is first seen.
  for (int i = 0; i < 1000000; ++i) lines += "4417807.78 " + QByteArray::number(5968789 + i % 5000) + ".62 0\n";
  const QString input = Write(QStringLiteral("gross.txt"), lines);
  // The test's copy of the text is dropped once the file is written.
  lines.clear();
  FileWindow window(settings, ui);
  window.show();
  window.AddFiles({input});
  auto* bar = Find<QProgressBar>(window, "Progress");
  QSignalSpy moved(bar, &QProgressBar::valueChanged);
  Click(window, "CmdConvert");
  ASSERT_FALSE(Find<QPushButton>(window, "CmdConvert")->isEnabled());
  // The window answers while it runs: the progress is shown, then cancelled.
  ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; }, 60000));
  // The total is shown with German thousands points.
  EXPECT_TRUE(Text(window, "ProgressText").contains(QStringLiteral(" von 1.000.000 Zeilen, ")))
      << Text(window, "ProgressText").toStdString();
  Click(window, "CmdCancel");
  auto* convert = Find<QPushButton>(window, "CmdConvert");
  ASSERT_TRUE(QTest::qWaitFor([convert] { return convert->isEnabled(); }, 60000));
  // Cancelling leaves no partial target: only the input is in the folder.
  EXPECT_EQ(Text(window, "Summary"), QStringLiteral("Abgebrochen: es wurde nichts gespeichert."));
  EXPECT_EQ(FolderNames(), QStringList{QStringLiteral("gross.txt")});
  EXPECT_GE(moved.count(), 1);
}

TEST_F(FileWindowTest, ErrorListShowsEachBadLineAndAClickShowsTheLine) {
  QByteArray text;
  for (int n = 1; n <= 6010; ++n) {
    // Three lines without three numbers: two inside the preview's reach and one far past it.
    if (n == 12 || n == 58 || n == 6001) {
      text += "Punkt " + QByteArray::number(n) + " fehlt\n";
    } else {
      text += "4417807.78 5968789.62 " + QByteArray::number(n) + "\n";
    }
  }
  const QString input = Write(QStringLiteral("feld.txt"), text);
  FileWindow window(settings, ui);
  window.show();
  window.AddFiles({input});
  ConvertAndWait(window);
  // 6010 lines minus the 3 bad ones give 6007 points; there is no header, comment or empty line,
  // so 0 lines are taken over.
  EXPECT_TRUE(Text(window, "Summary")
                  .startsWith(QStringLiteral("6.007 Punkte umgerechnet, 0 Zeilen übernommen (Kopfzeile, Kommentare, "
                                             "leere Zeilen), 3 Fehlerzeilen – "
                                             "gespeichert in „%1“.")
                                  .arg(folder.filePath(QStringLiteral("feld_gk3.txt")))))
      << Text(window, "Summary").toStdString();
  EXPECT_EQ(ListTexts(window, "ErrorList"),
            (QStringList{"Zeile 12: keine drei Zahlen gefunden", "Zeile 58: keine drei Zahlen gefunden",
                         "Zeile 6.001: keine drei Zahlen gefunden"}));
  auto* errors = Find<QListWidget>(window, "ErrorList");
  const auto clickItem = [errors](int row) {
    // The item is clicked at its centre in the list's viewport coordinates.
    QTest::mouseClick(errors->viewport(), Qt::LeftButton, {}, errors->visualItemRect(errors->item(row)).center());
  };
  QTableView* table = Table(window);
  const auto selectedLine = [table] {
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    // The table's vertical header shows the file's line number, so the selection is compared as
    // text such as "12".
    return rows.size() == 1 ? table->model()->headerData(rows[0].row(), Qt::Vertical).toString() : QString();
  };
  clickItem(0);
  EXPECT_EQ(selectedLine(), QStringLiteral("12"));
  clickItem(1);  // beyond the 50 lines of the preview: the table reads on
  EXPECT_EQ(selectedLine(), QStringLiteral("58"));
  clickItem(2);  // far beyond: the line's text
  EXPECT_EQ(selectedLine(), QString());
  // Beyond the preview the line's text is shown, with the reason on a second line.
  EXPECT_EQ(Text(window, "LineText"), QStringLiteral("Zeile 6.001 (hinter der Vorschau): „Punkt 6001 fehlt“\n"
                                                     "keine drei Zahlen gefunden"));
}

// For each case the file the window saves is byte for byte what gkconv
// writes when run with the command line the window shows.
TEST_F(FileWindowTest, SavedFileIsWhatGkconvWritesWithTheCommandShown) {
  const QByteArray tab =
      "Nr\tRechtswert\tHochwert\tH\xC3\xB6he\nP1\t4417782,688\t5968198,906\t0\nP2\t4468565,275\t5333880,512\t520,3\n";
  const QByteArray plainCsv =
      "\xEF\xBB\xBFRechtswert;Hochwert;H\xC3\xB6he\r\n4417782,688;5968198,906;0,0\r\n4468565,275;5333880,512;520,3\r\n";
  const QByteArray blanks = "# Feldbuch\nP17 4417807.78 5968789.62 0 Kirchturm\n\nP18   4417900.12  5968800.50 12.5\n";
  const QByteArray english =
      "\"Name\",\"X\",\"Y\",\"Z\"\n\"P17\",\"4417807.78\",\"5968789.62\",\"0\"\n\"P18\",\"4417900.12\",\"5968800.5\","
      "\"12.5\"\n";
  const QByteArray receiver = "WP1 N53 50.29794 E010 44.96526 12.5\nWP2 N50 06.12000 E008 40.50000 101\n";
  // The literal is split after each \xC2\xB0 so that the following digits are not read as part of
  // the hex escape.
  const QByteArray minutesCsv =
      "Name;Breite;L\xC3\xA4nge;H\xC3\xB6he\nWP1;53\xC2\xB0"
      "50,29794';10\xC2\xB0"
      "44,96526';12,5\n";
  // A German spreadsheet's CSV in Windows-1252: umlauts in the header and
  // a text, a row of empty fields, a number with thousands points (a bad
  // line).
  const QByteArray windows1252 =
      "Nr;Rechtswert;Hochwert;H\xF6he;Ort\r\n1;4417782,688;5968198,906;0;M\xFCllerstra\xDF""e\r\n;;;;\r\n"
      "2;4.468.565,275;5333880,512;520,3;\r\n3;4468565,275;5333880,512;520,3;G\xE4rten\r\n";
  const QByteArray tabPoints = "P1\t4417782.688\t5968198.906\t0\nP2\t4468565.275\t5333880.512\t520.3\n";
  // Points on both sides of 12\xC2\xB0 E.
  const QByteArray twoZones =
      "Nr;Rechtswert;Hochwert;H\xC3\xB6he\n1;4468565,275;5333880,512;520,3\n2;4596699,815;5960328,297;0,5\n";
  // One run of the window per case. Fields left out of an initializer keep these defaults.
  struct Case {
    const char* name;
    QByteArray input;
    int conversion;  // index of CboConversion
    int strip = 0;   // CboStrip data, 0: as it is
    bool ownStrip = false;
    const char* from = nullptr;
    const char* to = nullptr;
    int angles = 0;  // index of CboAngles
    bool full = false;
    bool suggestion = false;  // the columns by the window's suggestion
    // The case writes the GPS.ini through WriteIni, and the command must then name it with --ini.
    bool ini = false;         // a GPS.ini of the user's
    QByteArray holds = {};    // a piece of the saved file
  };
  // Fields are filled in declaration order. For example, {"tab.txt", tab, 2, 0, false, nullptr,
  // nullptr, 0, false, false, true} sets conversion index 2 and ini true.
  const Case cases[] = {
      {"german.csv", GermanCsv, 0, 0, false, nullptr, nullptr, 0, false, true},
      {"german.csv", GermanCsv, 0, 0, true, nullptr, nullptr, 0, false, true},
      {"plain.csv", plainCsv, 2, 0, false, nullptr, nullptr, 1},
      {"tab.txt", tab, 2, 0, false, nullptr, nullptr, 0, false, false, true},
      {"blanks.txt", blanks, 0, 4, false, nullptr, nullptr, 0, true},
      {"english.csv", english, 0},
      {"receiver.txt", receiver, 1},
      {"minutes.csv", minutesCsv, 1, 3},
      {"german.csv", GermanCsv, 3, 0, false, "gk4", "utm32", 0, false, true},
      {"receiver.txt", receiver, 3, 0, false, "etrs89", "gk", 0, true},
      {"tab.txt", tab, 3, 0, false, "gk", "etrs89", 2},
      // Written back in Windows-1252 with the target's names, the empty row
      // kept, the number with thousands points an error line.
      {"tabelle.csv", windows1252, 2, 0, false, nullptr, nullptr, 0, false, true, false,
       "Nr;Breite;L\xE4nge;H\xF6he;Ort\r\n1;53,8382"},
      {"tabelle.csv", windows1252, 3, 0, false, "gk4", "utm32", 0, false, true, false,
       ";;;;\r\n# Fehler in Zeile 4: "},
      {"punkte.txt", tabPoints, 0, 5, false, nullptr, nullptr, 0, false, false, false, "P1\t"},
      // Each point's zone in front of its easting.
      {"beiderseits.csv", twoZones, 3, 0, false, "gk4", "utm", 0, false, true, false, "\n1;32691634,629;"},
      {"tab.txt", tab, 0, 0, false, nullptr, nullptr, 0, false, false, false, "\nP1\t3615233,144\t"},
  };
  // Numbers the targets, so each case's target name differs.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(n) + " " + c.name);
    // The folder is emptied and made again, so each case starts without the files of the cases
    // before it.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    if (c.ini) WriteIni("[GPS]\r\ndx=586\r\ndy=87\r\ndz=409\r\ndm=9\r\nrotx=-0.52\r\nroty=-0.15\r\nrotz=2.82\r\n");
    const QString input = Write(QString::fromLatin1(c.name), c.input);
    FileWindow window(settings, ui);
    window.AddFiles({input});
    ChooseIndex(window, "CboConversion", c.conversion);
    if (c.strip) Choose(window, "CboStrip", c.strip);
    if (c.ownStrip) Find<QCheckBox>(window, "ChkOwnStrip")->setChecked(true);
    if (c.from) Choose(window, "CboFrom", QString::fromLatin1(c.from));
    if (c.to) Choose(window, "CboTo", QString::fromLatin1(c.to));
    if (c.angles) ChooseIndex(window, "CboAngles", c.angles);
    if (c.full) Find<QCheckBox>(window, "ChkFull")->setChecked(true);
    if (c.suggestion) Click(window, "CmdSuggestion");
    // The space in the target's name makes the command quote it, as in " > 'ergebnis 0.txt'".
    const QString target = folder.filePath(QStringLiteral("ergebnis %1.txt").arg(n++));
    Type(window, "TargetPath", target);
    ConvertAndWait(window);
    // Any message means the window refused or failed the case, so nothing after it would be
    // meaningful.
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
    const QString command = Command(window);
    EXPECT_TRUE(command.endsWith(QStringLiteral(" > '%1'").arg(target))) << command.toStdString();
    if (c.ini) {
      EXPECT_TRUE(command.contains(QStringLiteral("--ini %1 ").arg(IniFile()))) << command.toStdString();
    }
    const QByteArray saved = Read(target);
    ASSERT_FALSE(saved.isEmpty()) << Text(window, "Summary").toStdString();
    // Moving the window's file aside means that Read(target) after RunShown returns gkconv's file.
    // If gkconv wrote nothing, the read comes back empty and the comparison fails, instead of
    // matching the window's leftover file.
    ASSERT_TRUE(QFile::rename(target, target + QStringLiteral(".fenster")));
    RunShown(command);
    EXPECT_EQ(saved, Read(target)) << command.toStdString();
    EXPECT_TRUE(saved.contains(c.holds)) << saved.toStdString();
    // The input stays byte for byte as written.
    EXPECT_EQ(Read(input), c.input);
  }
}

}  // namespace
