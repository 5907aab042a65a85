// The start window's menu Hilfe: the guide shown with Qt's Markdown
// rendering, found in the project or beside an installed program, and the
// window about the program with its version, licence and every credit of
// the notice.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBrowser>

#include "windows/about_window.h"
#include "windows/guide_window.h"
#include "window_test.h"

namespace {

using HelpWindowsTest = WindowTest;

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The open top-level window of that name, or nullptr.
QWidget* OpenWindowNamed(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name && w->isVisible()) return w;
  }
  return nullptr;
}

// Triggers an action of the start window's menu and returns the window it
// opened.
QWidget* OpenFromMenu(const QWidget& start, const char* action, const QString& window) {
  auto* a = start.findChild<QAction*>(QString::fromLatin1(action));
  EXPECT_NE(a, nullptr) << action;
  if (!a) return nullptr;
  a->trigger();
  return OpenWindowNamed(window);
}

TEST_F(HelpWindowsTest, AnleitungShowsTheGuideRenderedWithItsTitle) {
  auto start = Open(Windows::Krass2GKForm);
  start->show();
  QWidget* guide = OpenFromMenu(*start, "actionAnleitung", QStringLiteral("GuideWindow"));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->windowTitle(), QStringLiteral("Anleitung – GK-Wandler"));
  auto* text = Find<QTextBrowser>(*guide, "GuideText");
  ASSERT_NE(text, nullptr);
  // The guide's first line is its title; rendered, the heading shows without
  // the Markdown mark.
  const QString markdown = FileText(QStringLiteral(GKW_GUIDE));
  const QString title = markdown.section(QLatin1Char('\n'), 0, 0);
  ASSERT_TRUE(title.startsWith(QStringLiteral("# "))) << title.toStdString();
  const QTextBlock first = text->document()->begin();
  EXPECT_EQ(first.text(), title.mid(2));
  EXPECT_GT(first.blockFormat().headingLevel(), 0);
  // Tables and examples are rendered, not shown as Markdown source.
  const QString shown = text->document()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("gkconv transform --from gk4 --to utm32 4468565.275 5333880.512")));
  EXPECT_FALSE(shown.contains(QStringLiteral("|---|")));
  EXPECT_FALSE(shown.contains(QStringLiteral("```")));
  // A second click raises the same window.
  EXPECT_EQ(OpenFromMenu(*start, "actionAnleitung", QStringLiteral("GuideWindow")), guide);
  guide->close();
}

TEST_F(HelpWindowsTest, TheGuideBesideAnInstalledProgramComesFirst) {
  // <prefix>/bin/gkwandler finds <prefix>/share/doc/gk-wandler/anleitung.md.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("prefix/bin")));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("prefix/share/doc/gk-wandler")));
  QFile installed(folder.filePath(QStringLiteral("prefix/share/doc/gk-wandler/anleitung.md")));
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.write("# Installierte Anleitung\n\nText.\n");
  installed.close();
  Windows::GuideWindow guide(folder.filePath(QStringLiteral("prefix/bin")).toStdString());
  auto* text = Find<QTextBrowser>(guide, "GuideText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->document()->begin().text(), QStringLiteral("Installierte Anleitung"));
}

TEST_F(HelpWindowsTest, UeberShowsVersionLicenceAndEveryCredit) {
  auto start = Open(Windows::Krass2GKForm);
  start->show();
  QWidget* about = OpenFromMenu(*start, "actionUeber", QStringLiteral("AboutWindow"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), QStringLiteral("Über GK-Wandler"));
  EXPECT_EQ(Text(*about, "AboutTitle"), QStringLiteral("<b>GK-Wandler " GKW_VERSION "</b>"));
  EXPECT_TRUE(Text(*about, "AboutSummary").contains(QStringLiteral("MIT-Lizenz")));
  auto* licence = Find<QPlainTextEdit>(*about, "AboutLicence");
  auto* notice = Find<QPlainTextEdit>(*about, "AboutNotice");
  ASSERT_TRUE(licence && notice);
  EXPECT_EQ(licence->toPlainText(), FileText(QStringLiteral(GKW_SOURCE_DIR "/LICENSE")));
  EXPECT_TRUE(licence->toPlainText().startsWith(QStringLiteral("MIT License")));
  // Every shipped data set's credit, as the notice gives it.
  const QString noticeFile = FileText(QStringLiteral(GKW_SOURCE_DIR "/NOTICE"));
  int credits = 0;
  for (const QString& line : noticeFile.split(QLatin1Char('\n'))) {
    if (!line.trimmed().startsWith(QStringLiteral("Credit:"))) continue;
    ++credits;
    EXPECT_TRUE(notice->toPlainText().contains(line)) << line.toStdString();
  }
  EXPECT_GE(credits, 1);
  Click(*about, "CmdClose");
  EXPECT_FALSE(about->isVisible());
}

}  // namespace
