// What the windows are to the desktop: which have a button in the task bar
// (GK2GPS and the parameter window have none, owned by the window that
// opens them), and the quiet background picture of each window of the
// original set.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QWindow>

#include "windows/f2garmin.h"
#include "windows/platform_ui.h"
#include "window_test.h"

namespace {

using Windows::ConversionWindow;
using Windows::FEinstell;
using Windows::Krass2GK;

using WindowMannersTest = WindowTest;

QWidget* OpenedWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

// Out of the task bar: a dialog window owned by `owner` (the transient
// parent that the window manager and Windows go by) with its close control
// and fixed frame; on X11 also the task bar state that every task bar
// honours.
void ExpectNoTaskBarButton(QWidget& window, QWidget& owner) {
  SCOPED_TRACE(window.windowTitle().toStdString());
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.windowType(), Qt::Dialog);
  EXPECT_EQ(window.parentWidget(), &owner);
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle());
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    EXPECT_TRUE(Windows::SkipsTaskBar(window));
  }
}

void ExpectTaskBarButton(QWidget& window) {
  SCOPED_TRACE(window.windowTitle().toStdString());
  EXPECT_EQ(window.windowType(), Qt::Window);
  EXPECT_EQ(window.parentWidget(), nullptr);
  EXPECT_FALSE(Windows::SkipsTaskBar(window));
}

TEST_F(WindowMannersTest, GK2GPSAndTheParameterWindowHaveNoTaskBarButton) {
  Krass2GK start(settings, ui);
  start.show();
  ExpectTaskBarButton(start);
  start.findChild<QAction*>(QStringLiteral("actionGK2GPS"))->trigger();
  QWidget* gk2gps = OpenedWindow("GK2GPS");
  ASSERT_NE(gk2gps, nullptr);
  ExpectNoTaskBarButton(*gk2gps, start);
  // Deleted when closed, as before; only the start window keeps the program
  // running.
  EXPECT_TRUE(gk2gps->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(gk2gps->testAttribute(Qt::WA_QuitOnClose));

  start.findChild<QAction*>(QStringLiteral("actionGPS2GK"))->trigger();
  QWidget* gps2gk = OpenedWindow("GPS2GK");
  ASSERT_NE(gps2gk, nullptr);
  ExpectTaskBarButton(*gps2gk);

  // The parameter window, opened from GK2GPS and from GPS2GK.
  for (QWidget* owner : {gk2gps, gps2gk}) {
    bool seen = false;
    ui.onModal = [&](QDialog& dialog) {
      seen = true;
      ExpectNoTaskBarButton(dialog, *owner);
      EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    };
    Click(*owner, "Cmd_0");
    EXPECT_TRUE(seen);
  }
  gk2gps->close();
  gps2gk->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The luminance of a colour, 0 (black) to 1 (white), as the eye weighs
// the three primaries.
double Luminance(QRgb c) { return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255; }

// What a window draws behind its controls: the widget alone, without them.
QImage Background(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::black);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

// A picture is painted over the whole client area: no pixel is left black
// (the fill before), it is not the plain window colour, it has some
// drawing in it, and it is light everywhere, so that the black texts of
// the labels stay readable on it.
void ExpectQuietPicture(QWidget& widget, const char* name) {
  SCOPED_TRACE(name);
  const QImage image = Background(widget);
  const QRgb plain = widget.palette().color(QPalette::Window).rgb();
  int plainPixels = 0;
  double darkest = 1, lightest = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      plainPixels += (c & 0xFFFFFF) == (plain & 0xFFFFFF);
      darkest = std::min(darkest, Luminance(c));
      lightest = std::max(lightest, Luminance(c));
    }
  }
  const int pixels = image.width() * image.height();
  ASSERT_GT(pixels, 1000);
  EXPECT_LT(plainPixels, pixels / 10);
  EXPECT_GT(lightest - darkest, 0.04);  // lines or a gradient
  EXPECT_GT(darkest, 0.7);              // nothing dark behind a text
}

TEST_F(WindowMannersTest, EveryWindowOfTheSetHasAQuietBackgroundPicture) {
  for (const Windows::ConversionForm* form : {&Windows::Krass2GKForm, &Windows::GK2GPSForm, &Windows::GPS2GKForm}) {
    const auto window = Open(*form);
    ExpectQuietPicture(*window->centralWidget(), form->objectName);
  }
  FEinstell feinstell(nullptr, settings, ui);
  ExpectQuietPicture(feinstell, "FEinstell");
  Windows::F2Garmin f2garmin(folder.path().toStdString(), ui);
  ExpectQuietPicture(f2garmin, "F2Garmin");

  // Each its own picture.
  const auto krass = Open(Windows::Krass2GKForm);
  const auto gk2gps = Open(Windows::GK2GPSForm);
  const auto gps2gk = Open(Windows::GPS2GKForm);
  const QSize size(200, 100);
  const QImage a = Background(*krass->centralWidget()).copy(QRect(QPoint(), size));
  const QImage b = Background(*gk2gps->centralWidget()).copy(QRect(QPoint(), size));
  const QImage c = Background(*gps2gk->centralWidget()).copy(QRect(QPoint(), size));
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
}

}  // namespace
