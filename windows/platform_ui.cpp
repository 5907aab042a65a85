#include "platform_ui.h"

#include <QApplication>
#include <QMessageBox>

namespace Ui {
namespace {
MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}
}  // namespace

QString AppTitle() { return QStringLiteral("GK-Wandler"); }

void ShowMessage(const QString& text) {
  if (Hook()) {
    Hook()(AppTitle(), text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

void RestoreNormalPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace Ui
