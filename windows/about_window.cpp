#include "windows/about_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "files/data_files.h"
#include "files/text_file.h"
#include "windows/text.h"

namespace Windows {
namespace {

constexpr int StartWidth = 640;
constexpr int StartHeight = 680;

// A document of the package as text, or a line saying where it was looked
// for.
QString DocumentText(std::string_view sourcePath, const std::string& programFolder) {
  const std::string path = Files::FindDocumentFile(sourcePath, programFolder);
  std::string text;
  if (!path.empty() && Files::ReadWholeFile(path, text)) return FromUtf8(text);
  QString places;
  for (const std::string& place : Files::DocumentPlaces(sourcePath, programFolder)) {
    places += QStringLiteral("\n  ") + FromFilePath(place);
  }
  return QStringLiteral("Die Datei %1 wurde nicht gefunden. Gesucht wurde hier:").arg(FromUtf8(sourcePath)) + places;
}

QPlainTextEdit* DocumentBox(const QString& name, const QString& text, QWidget* parent) {
  auto* box = new QPlainTextEdit(text, parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  return box;
}

}  // namespace

AboutWindow::AboutWindow(const std::string& programFolder, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(QStringLiteral("Über GK-Wandler"));
  CreateControls();
  notice_->setPlainText(DocumentText("NOTICE", programFolder));
  licence_->setPlainText(DocumentText("LICENSE", programFolder));
  resize(StartWidth, StartHeight);
}

void AboutWindow::CreateControls() {
  title_ = new QLabel(QStringLiteral("<b>GK-Wandler %1</b>").arg(QStringLiteral(GKW_VERSION)), this);
  title_->setObjectName(QStringLiteral("AboutTitle"));
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  title_->setFont(big);

  summary_ = new QLabel(
      QStringLiteral("Rechnet Koordinaten zwischen Gauß-Krüger (DHDN, S42/83, RD/83), ETRS89/UTM und WGS84 um, "
                     "mit den amtlichen Transformationen und mit den klassischen Parametersätzen, und schreibt "
                     "Routen für GPS-Empfänger.\n\n"
                     "Lizenz: MIT-Lizenz für den eigenen Code des Programms (Datei LICENSE). "
                     "Die verwendeten Bibliotheken und die mitgelieferten Daten haben ihre eigenen Lizenzen; "
                     "Quellen und Namensnennungen stehen unten (Datei NOTICE)."),
      this);
  summary_->setObjectName(QStringLiteral("AboutSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("AboutTabs"));
  notice_ = DocumentBox(QStringLiteral("AboutNotice"), {}, tabs);
  licence_ = DocumentBox(QStringLiteral("AboutLicence"), {}, tabs);
  tabs->addTab(notice_, QStringLiteral("Daten und Bibliotheken (NOTICE)"));
  tabs->addTab(licence_, QStringLiteral("Lizenz (LICENSE)"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CmdClose"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(summary_);
  layout->addWidget(tabs, 1);
  layout->addWidget(buttons);
}

}  // namespace Windows
