// The frames, sizes, captions and tooltips of the windows.
#include "feinstell.h"
#include "gk2gps.h"
#include "gps2gk.h"
#include "krass2gk.h"
#include "twips.h"
#include "window_test.h"

namespace {

using WindowFrameTest = WindowTest;

void ExpectFixedFrame(const QWidget& window) {
  SCOPED_TRACE(window.windowTitle().toStdString());
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(WindowFrameTest, EveryWindowHasAFixedFrameWithoutMinimizeAndMaximize) {
  Krass2GK krass;
  GK2GPS gk2gps;
  GPS2GK gps2gk;
  FEinstell feinstell(&gk2gps);
  for (const QWidget* w : {static_cast<QWidget*>(&krass), static_cast<QWidget*>(&gk2gps),
                           static_cast<QWidget*>(&gps2gk), static_cast<QWidget*>(&feinstell)})
    ExpectFixedFrame(*w);
}

TEST_F(WindowFrameTest, ClientAreasFollowTheirSizeInTwips) {
  // 1440 twips are one inch, at the screen's logical resolution.
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
  auto px = [dpi](int twips) { return qRound(twips * dpi / 1440.0); };
  Krass2GK krass;
  GK2GPS gk2gps;
  GPS2GK gps2gk;
  FEinstell feinstell(nullptr);
  EXPECT_EQ(krass.centralWidget()->size(), QSize(px(5385), px(2370)));
  EXPECT_EQ(gk2gps.size(), QSize(px(5445), px(2145)));
  EXPECT_EQ(gps2gk.size(), QSize(px(5385), px(2265)));
  EXPECT_EQ(feinstell.size(), QSize(px(5010), px(3315)));
  EXPECT_EQ(Find<QWidget>(krass, "Lb_1")->geometry(), QRect(px(2250), px(1590), px(1845), px(285)));
  EXPECT_EQ(Find<QWidget>(feinstell, "Text1_6")->geometry(),
            QRect(px(1395), px(555 + 6 * 330), px(750), px(285)));
}

struct ToolTipCase {
  const char* button;
  const char* toolTip;
};

const std::vector<ToolTipCase> ConversionToolTips = {
    {"Cmd_0", "Abbruch (alte Werte)"},
    {"Cmd_4", "Abbruch (alte Werte)"},
    {"Cmd_2", "neue Werte übernehmen"},
};

TEST_F(WindowFrameTest, PictureButtonsCarryTheirToolTipsAndNoCaption) {
  Krass2GK krass;
  GK2GPS gk2gps;
  GPS2GK gps2gk;
  FEinstell feinstell(nullptr);
  for (const QWidget* w : {static_cast<QWidget*>(&krass), static_cast<QWidget*>(&gk2gps),
                           static_cast<QWidget*>(&gps2gk)}) {
    for (const ToolTipCase& c : ConversionToolTips) {
      auto* button = Find<QAbstractButton>(*w, c.button);
      EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.toolTip)) << c.button;
      EXPECT_TRUE(button->text().isEmpty());
      EXPECT_FALSE(button->icon().isNull());
    }
  }
  const std::vector<ToolTipCase> feinstellToolTips = {{"cmd_9", "Abbruch (alte Werte)"},
                                                      {"cmd_0", "neue Werte übernehmen"}};
  for (const ToolTipCase& c : feinstellToolTips) {
    auto* button = Find<QAbstractButton>(feinstell, c.button);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.toolTip)) << c.button;
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
  }
}

TEST_F(WindowFrameTest, PicturesRenderFromTheResources) {
  Krass2GK krass;
  for (const char* name : {"Cmd_4", "Cmd_2"}) {
    const QIcon icon = Find<QAbstractButton>(krass, name)->icon();
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    ASSERT_FALSE(image.isNull()) << name;
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
      for (int x = 0; x < image.width() && !painted; ++x) painted = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(painted) << name;
  }
}

}  // namespace
