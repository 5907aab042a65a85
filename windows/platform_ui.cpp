#include "windows/platform_ui.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

#include "windows/open_file_dlg.h"

#if GKW_HAVE_XCB && QT_CONFIG(xcb)
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace Windows {

QString AppTitle() { return QStringLiteral("GK-Wandler"); }

void PlatformUi::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int PlatformUi::ShowModal(QDialog& dialog) { return dialog.exec(); }

QString PlatformUi::ChooseFile(const FileChoice& choice) {
  return OpenFileDlg(choice.filter, choice.initialFolder, choice.title, choice.multiple);
}

QStringList PlatformUi::ChooseFiles(const FileChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow());
  SetUpOpenFileDlg(dialog, choice.filter, choice.initialFolder, choice.title, choice.multiple);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString PlatformUi::ChooseSaveFile(const SaveChoice& choice) {
  QFileDialog dialog(QApplication::activeWindow());
  SetUpSaveFileDlg(dialog, choice);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                : QString();
}

void RestoreNormalPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

QString DecimalSeparator() { return QLocale().decimalPoint(); }

#if GKW_HAVE_XCB && QT_CONFIG(xcb)
namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                       &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

void KeepOutOfTaskBar(QWidget& window) {
  xcb_connection_t* c = X11Connection();
  if (!c) return;
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  // Added to the states the unmapped window has; Qt adds its own to them.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM,
                      32, 1, &skip);
  xcb_flush(c);
}

bool SkipsTaskBar(QWidget& window) {
  xcb_connection_t* c = X11Connection();
  if (!c) return false;
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 64);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                        &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
  return std::find(atoms, atoms + count, skip) != atoms + count;
}
#else
void KeepOutOfTaskBar(QWidget&) {}
bool SkipsTaskBar(QWidget&) { return false; }
#endif

}  // namespace Windows
