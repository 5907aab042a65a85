#include "windows/krass2gk.h"

#include <QKeySequence>
#include <QMenuBar>

#include "windows/about_window.h"
#include "windows/f2garmin.h"
#include "windows/file_window.h"
#include "windows/guide_window.h"
#include "windows/official_window.h"
#include "windows/show_err.h"

namespace Windows {

Krass2GK::Krass2GK(Settings::ShiftSettings& settings, Ui& ui, QWidget* parent)
    : ConversionWindow(Krass2GKForm, settings, ui, parent), settings_(settings), ui_(ui) {
  CreateMenu();
  // the menu bar adds to the height of the form
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  setFixedSize(size());
}

void Krass2GK::CreateMenu() {
  QMenu* windows = menuBar()->addMenu(QStringLiteral("&Fenster"));
  windows->setObjectName(QStringLiteral("menuFenster"));
  QAction* open = windows->addAction(QStringLiteral("GK → WGS84 (GK2GPS)"), this, [this] {
    // Owned by this window, so that it has no button of its own in the task bar.
    OpenWindow(gk2gps_, [this] { return new ConversionWindow(GK2GPSForm, settings_, ui_, this); });
  });
  open->setObjectName(QStringLiteral("actionGK2GPS"));
  open = windows->addAction(QStringLiteral("WGS84 → GK (GPS2GK)"), this, [this] {
    OpenWindow(gps2gk_, [this] { return new ConversionWindow(GPS2GKForm, settings_, ui_); });
  });
  open->setObjectName(QStringLiteral("actionGPS2GK"));
  open = windows->addAction(QStringLiteral("GK ↔ ETRS89/UTM (amtlich)"), this,
                            [this] { OpenWindow(official_, [this] { return new OfficialWindow(settings_, ui_); }); });
  open->setObjectName(QStringLiteral("actionOfficial"));
  open = windows->addAction(QStringLiteral("Routen → Garmin (ToGarmin)"), this, [this] {
    OpenWindow(f2garmin_, [this] { return new F2Garmin(settings_.programFolder, ui_); });
  });
  open->setObjectName(QStringLiteral("actionF2Garmin"));
  open = windows->addAction(QStringLiteral("Dateien umrechnen"), this,
                            [this] { OpenWindow(files_, [this] { return new FileWindow(settings_, ui_); }); });
  open->setObjectName(QStringLiteral("actionFiles"));
  windows->addSeparator();
  QAction* quit = windows->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("actionBeenden"));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  help->setObjectName(QStringLiteral("menuHilfe"));
  open = help->addAction(QStringLiteral("&Anleitung"), this, [this] {
    OpenWindow(guide_, [this] { return new GuideWindow(settings_.programFolder); });
  });
  open->setObjectName(QStringLiteral("actionAnleitung"));
  open->setShortcut(QKeySequence::HelpContents);
  open = help->addAction(QStringLiteral("Ü&ber GK-Wandler"), this, [this] {
    OpenWindow(about_, [this] { return new AboutWindow(settings_.programFolder); });
  });
  open->setObjectName(QStringLiteral("actionUeber"));
}

template <class Make>
void Krass2GK::OpenWindow(QPointer<QWidget>& slot, Make make) {
  if (!slot) {
    // A window that fails to load is reported the way this window's clicks
    // report their errors, and the program goes on.
    RunTrapped(ui_, QStringLiteral("QZV"), [&] { slot = make(); });
    if (!slot) return;
    slot->setAttribute(Qt::WA_DeleteOnClose);
    // Only the start window keeps the program running.
    slot->setAttribute(Qt::WA_QuitOnClose, false);
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
}

}  // namespace Windows
