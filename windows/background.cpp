#include "windows/background.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Windows {

QPixmap SvgPicture(const QString& resource, QSize size, qreal ratio) {
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return picture;
}

BackgroundPicture::BackgroundPicture(const QString& resource) : resource_(resource) {}

void BackgroundPicture::Paint(QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(widget.size()) ||
      drawn_.devicePixelRatio() != ratio) {
    drawn_ = SvgPicture(resource_, widget.size(), ratio);
  }
  QPainter(&widget).drawPixmap(0, 0, drawn_);
}

BackgroundForm::BackgroundForm(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void BackgroundForm::paintEvent(QPaintEvent*) { picture_.Paint(*this); }

}  // namespace Windows
