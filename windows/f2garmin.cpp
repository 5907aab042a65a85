#include "windows/f2garmin.h"

#include <algorithm>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "windows/controls.h"
#include "geodesy/error.h"
#include "settings/file_locations.h"
#include "files/platform_files.h"
#include "route_export/route_export.h"
#include "windows/text.h"
#include "windows/twips.h"

// The pictures live in a static library: their resources are registered by
// hand before the first use.
static void LoadF2GarminPictures() { Q_INIT_RESOURCE(f2garmin); }

namespace Windows {
namespace {

const QString ButtonPicture = QStringLiteral(":/f2garmin/wandel.svg");
const QString Background = QStringLiteral(":/f2garmin/background.svg");

// A command button that shows its picture above its caption.
class PictureButton : public QPushButton {
 public:
  PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int shift = isDown() ? 1 : 0;
    const QRect inner = rect().adjusted(4 + shift, 3 + shift, -4 + shift, -3 + shift);
    const int textHeight = fontMetrics().height();
    const QRect pictureRect(inner.left(), inner.top(), inner.width(), inner.height() - textHeight);
    icon().paint(&painter, pictureRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(QRect(inner.left(), inner.bottom() - textHeight + 1, inner.width(), textHeight),
                         Qt::AlignCenter, palette(), isEnabled(), text(), QPalette::ButtonText);
  }
};

QString NotSaved() {
  return QStringLiteral("\n\nDie Routen wurden nicht gespeichert; die frühere Datei bleibt unverändert.");
}

// What an export wrote, as the label under the button says it: the
// sentence of the export with the file names, then their folder on a line
// of its own, shortened in the middle to the label's width; the whole
// paths are the label's tooltip.  A sentence that needs every line of the
// label (many kinds of waypoints and files left out) stands alone.
void ShowSummary(QLabel* label, const RouteExport::ExportSummary& summary) {
  QString text = FromUtf8(RouteExport::SummaryText(summary, RouteExport::PathShown::NameOnly));
  QString tip;
  if (!summary.rtePath.empty()) {
    const QString rte = QDir::toNativeSeparators(FromFilePath(summary.rtePath));
    tip = rte;
    if (!summary.gpxPath.empty()) tip += QLatin1Char('\n') + QDir::toNativeSeparators(FromFilePath(summary.gpxPath));
    const QString prefix = QStringLiteral("Ordner: ");
    const QFontMetrics metrics = label->fontMetrics();
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                        -label->margin());
    // a pixel to spare, so that the line is never wrapped
    const int room = inside.width() - metrics.horizontalAdvance(prefix) - 1;
    const QString folder = QDir::toNativeSeparators(QFileInfo(FromFilePath(summary.rtePath)).absolutePath());
    const QString withFolder = text + QLatin1Char('\n') + prefix + metrics.elidedText(folder, Qt::ElideMiddle, room);
    const int height =
        metrics.boundingRect(QRect(0, 0, inside.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, withFolder).height();
    if (height <= inside.height()) text = withFolder;
  }
  label->setText(text);
  label->setToolTip(tip);
}

}  // namespace

F2Garmin::F2Garmin(std::string programFolder, Ui& ui, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), ui_(ui), background_(Background) {
  LoadF2GarminPictures();
  setObjectName(QStringLiteral("F2Garmin"));
  setWindowTitle(QStringLiteral("ToGarmin"));
  // fixed border, a close control, no minimize or maximize button
  setWindowFlags(Windows::FixedFrameFlags(Qt::Window));
  Windows::SetFormFont(this);
  setFixedSize(Windows::TwipsSize(3000, 2790));

  exportButton_ = new PictureButton(QStringLiteral("ToGarmin"), this);
  exportButton_->setObjectName(QStringLiteral("Wandel"));
  exportButton_->setGeometry(Windows::TwipsRect(210, 120, 1305, 780));
  exportButton_->setToolTip(QStringLiteral("Routendateien (*.txt) nacheinander wählen und als routen.rte "
                                           "(PCX5) und routen.gpx speichern; Abbrechen beendet die Auswahl"));
  const int side = std::max(16, exportButton_->height() - fontMetrics().height() - 8);
  exportButton_->setIcon(QIcon(SvgPicture(ButtonPicture, QSize(side, side), devicePixelRatioF())));
  exportButton_->setIconSize(QSize(side, side));
  connect(exportButton_, &QPushButton::clicked, this, &F2Garmin::ExportRouteFiles);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("Meldung"));
  summary_->setGeometry(Windows::TwipsRect(210, 1020, 2580, 1650));
  summary_->setWordWrap(true);
  summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void F2Garmin::paintEvent(QPaintEvent*) { background_.Paint(*this); }

void F2Garmin::ExportRouteFiles() {
  // "routen.rte" goes beside the program when its folder takes files,
  // otherwise beside the first route text file the user chooses.
  const bool besideProgram = Settings::ProgramFolderTakesFiles(programFolder_);
  const RouteExport::RouteFileLocation location = [this, besideProgram](const std::string& firstRouteFile) {
    if (!besideProgram && firstRouteFile.empty()) return std::string();
    return Settings::RouteFileFolder(programFolder_, besideProgram, firstRouteFile) +
           Files::platform::PathSeparator() + std::string(RouteExport::RouteFileName);
  };
  RouteExport::ExportHooks hooks;
  // Each dialog opens in the folder of the file chosen last, the first one
  // in the current folder.
  QString lastFolder;
  hooks.ChooseFile = [this, &lastFolder] {
    FileChoice choice;
    choice.filter = FromUtf8(RouteExport::RouteTextFilter);
    if (!lastFolder.isEmpty()) choice.initialFolder = lastFolder;
    const QString path = ui_.ChooseFile(choice);
    if (!path.isEmpty()) lastFolder = QFileInfo(path).absolutePath();
    return ToFilePath(path);
  };
  hooks.Random = RouteExport::ClockSeededRandom();
  hooks.Message = [this](const std::string& text) { ui_.ShowMessage(FromUtf8(text)); };
  summary_->clear();
  summary_->setToolTip(QString());
  try {
    const RouteExport::ExportSummary summary = RouteExport::ExportRoutes(location, hooks);
    ShowSummary(summary_, summary);
  } catch (const Geodesy::Error& e) {
    ui_.ShowMessage(FromUtf8(e.Description()) + NotSaved());
  } catch (const std::exception& e) {
    // anything else stops the export the same way instead of ending the program
    ui_.ShowMessage(QStringLiteral("Fehler beim Schreiben der Routen: ") + QString::fromLocal8Bit(e.what()) +
                    NotSaved());
  }
}

}  // namespace Windows
