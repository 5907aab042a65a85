// Building blocks of the windows: the kinds of control the windows are made
// of, each placed at a rectangle and named for its control array and index
// ("Text1_0", "Lb_2", "Cmd_4"), a row of a window's table of controls, and
// the fixed window frame.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Windows {

// A rectangle in twips (1/1440 inch).
struct Twips {
  int left, top, width, height;
};

enum class ControlKind {
  Caption,        // a plain label
  Heading,        // a label in blue bold text
  TextBox,        // an input box
  Result,         // a copyable label with a single border
  Difference,     // a copyable label without border
  CheckBox,       // a check box, ticked at start
  ComboBox,       // a drop-down list to choose one entry from; the window fills it
  CaptionButton,  // a button with a caption
  Button,         // a button with a picture and a tooltip, no caption
  HiddenButton,   // the same, not shown
};

// One row of a window's table of controls.
struct ControlRow {
  ControlKind kind;
  const char* array;    // "Text1", "Lb", "Label1", "Cmd", ...; the whole name when index < 0
  int index;            // member of the array; -1 for a control without array
  const char* text;     // text at start (UTF-8); for a picture button its picture
  const char* toolTip;  // UTF-8, or nullptr
  Twips rect;
};

// Creates the control of a row on `form` and returns it.
QWidget* AddControl(QWidget* form, const ControlRow& row);

// Object name of member `index` of a control array: "Text1", 0 -> "Text1_0".
QString ControlName(const QString& array, int index);

// A plain-text label.
QLabel* AddLabel(QWidget* form, const QString& name, const QString& text, const QRect& rect);

// A label in blue bold text, "MS Sans Serif" 9.75 point.
QLabel* AddHeading(QWidget* form, const QString& name, const QString& text, const QRect& rect);

// A label whose text the user can select with the mouse and copy; fixed-pitch
// digits, so that fixed-width number texts line up.
QLabel* AddCopyableLabel(QWidget* form, const QString& name, const QRect& rect);

// A copyable label with a single border, for a result.
QLabel* AddResultLabel(QWidget* form, const QString& name, const QRect& rect);

QLineEdit* AddTextBox(QWidget* form, const QString& name, const QString& text, const QRect& rect);

QCheckBox* AddCheckBox(QWidget* form, const QString& name, const QString& text, bool checked,
                       const QRect& rect);

// A drop-down list without entries, which the user cannot type into.
QComboBox* AddComboBox(QWidget* form, const QString& name, const QRect& rect);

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

}  // namespace Windows
