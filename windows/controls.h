// Building blocks of the windows: the kinds of control the windows are made
// of, each placed at a rectangle in pixels and named for its control array
// and index ("Text1_0", "Lb_2", "Cmd_4"), and the fixed window frame.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Ui {

// Object name of member `index` of a control array: "Text1", 0 -> "Text1_0".
QString ControlName(const QString& array, int index);

// A plain-text label.
QLabel* AddLabel(QWidget* form, const QString& name, const QString& text, const QRect& rect);

// A label whose text the user can select with the mouse and copy; fixed-pitch
// digits, so that fixed-width number texts line up.
QLabel* AddCopyableLabel(QWidget* form, const QString& name, const QRect& rect);

// A copyable label with a single border, for a result.
QLabel* AddResultLabel(QWidget* form, const QString& name, const QRect& rect);

QLineEdit* AddTextBox(QWidget* form, const QString& name, const QString& text, const QRect& rect);

QCheckBox* AddCheckBox(QWidget* form, const QString& name, const QString& text, bool checked,
                       const QRect& rect);

// A button with a caption.
QPushButton* AddButton(QWidget* form, const QString& name, const QString& caption,
                       const QRect& rect);

// A button that shows a picture (a resource path) and no caption.
QPushButton* AddPictureButton(QWidget* form, const QString& name, const QString& picture,
                              const QString& toolTip, const QRect& rect);

// Frame of the program's windows: a title bar with the close control, no
// minimize or maximize control, not resizable.  `kind` is Qt::Window or
// Qt::Dialog.
Qt::WindowFlags FixedFrameFlags(Qt::WindowType kind);

// The font of the windows' controls.
void SetFormFont(QWidget* form);

}  // namespace Ui
