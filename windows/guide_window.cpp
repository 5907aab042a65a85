#include "windows/guide_window.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "files/data_files.h"
#include "files/text_file.h"
#include "windows/text.h"

namespace Windows {
namespace {

// A size that shows the guide's tables whole.
constexpr int StartWidth = 820;
constexpr int StartHeight = 760;

// The examples and files of the guide stand on a grey ground, indented, so
// that a file and the command after it read as two things.
const QColor ExampleGround(0xf0, 0xf0, 0xf0);
constexpr qreal ExampleIndent = 12;
// The TABs between the values of an answer stop at columns this many
// characters apart, wider than any coordinate ("  4468565.076"), so that
// every value starts a column of its own as in a terminal.
constexpr int TabColumns = 16;

void MarkExamples(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setBackground(ExampleGround);
    format.setLeftMargin(ExampleIndent);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

}  // namespace

GuideWindow::GuideWindow(const std::string& programFolder, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GuideWindow"));
  setWindowTitle(QStringLiteral("Anleitung – GK-Wandler"));
  CreateControls();
  ShowGuide(programFolder);
  resize(StartWidth, StartHeight);
}

void GuideWindow::CreateControls() {
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("GuideText"));
  text_->setOpenExternalLinks(true);
  const QFontMetricsF fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setTabStopDistance(TabColumns * fixed.horizontalAdvance(QLatin1Char('0')));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
}

void GuideWindow::ShowGuide(const std::string& programFolder) {
  const std::string path = Files::FindDocumentFile(GuideSourcePath, programFolder);
  std::string markdown;
  if (!path.empty() && Files::ReadWholeFile(path, markdown)) {
    text_->setMarkdown(FromUtf8(markdown));
    MarkExamples(*text_->document());
    return;
  }
  QString places;
  for (const std::string& place : Files::DocumentPlaces(GuideSourcePath, programFolder)) {
    places += QStringLiteral("- `") + FromFilePath(place) + QStringLiteral("`\n");
  }
  text_->setMarkdown(QStringLiteral("# Anleitung nicht gefunden\n\n"
                                    "Die Anleitung `anleitung.md` gehört in den Dokumentationsordner des Pakets "
                                    "(`/usr/share/doc/gk-wandler`). Gesucht wurde hier:\n\n") +
                     places);
}

}  // namespace Windows
