// A window's background picture: an SVG drawn over the whole of a widget
// behind its controls, scaled to the widget's size.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace Windows {

// The SVG picture of a resource drawn at `size` (device-independent pixels)
// for a screen of pixel ratio `ratio`, on a transparent ground.
QPixmap SvgPicture(const QString& resource, QSize size, qreal ratio);

class BackgroundPicture {
 public:
  // The picture is read at its first use (the resources of the pictures
  // may be registered later than this is made).
  explicit BackgroundPicture(const QString& resource);

  // Draws the picture over the whole of `widget`; call it from the
  // widget's paint event.  It is drawn anew only when the widget's size
  // or pixel ratio changed.
  void Paint(QWidget& widget);

 private:
  QString resource_;
  QPixmap drawn_;  // the picture at the widget's last size
};

// The client area of a window, its controls on its background picture.
class BackgroundForm : public QWidget {
 public:
  BackgroundForm(const QString& picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BackgroundPicture picture_;
};

}  // namespace Windows
