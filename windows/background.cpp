#include "windows/background.h"

#include <QImage>
#include <QPainter>

namespace Windows {

BackgroundPicture::BackgroundPicture(const QString& resource) : resource_(resource) {}

QImage BackgroundPicture::Image(QSize size, qreal ratio) {
  if (!renderer_.isValid()) renderer_.load(resource_);
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void BackgroundPicture::Paint(QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(widget.size()) ||
      drawn_.devicePixelRatio() != ratio) {
    drawn_ = QPixmap::fromImage(Image(widget.size(), ratio));
  }
  QPainter(&widget).drawPixmap(0, 0, drawn_);
}

BackgroundForm::BackgroundForm(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void BackgroundForm::paintEvent(QPaintEvent*) { picture_.Paint(*this); }

}  // namespace Windows
