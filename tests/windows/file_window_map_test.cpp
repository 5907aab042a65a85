// The file window's map on real widgets: after a run every converted point
// is a dot on the map and an error line none; a click on a dot selects its
// line in the table where the preview holds it, and otherwise names the
// line with its text under the results; points far from Germany are
// brought into sight.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <cmath>

#include "window_test.h"
#include "windows/file_window.h"
#include "windows/grid_position.h"
#include "windows/map_style.h"
#include "windows/map_view.h"
#include "windows/map_widget.h"

namespace {

using Windows::FileWindow;

// DHDN Gauß-Krüger zone 4: a grid of 10 by 12 points 20 km apart over
// Thüringen, Sachsen, Sachsen-Anhalt, Brandenburg and Mecklenburg-Vorpommern.
struct GridPoint {
  int line;
  double easting, northing;
};

class FileWindowMapTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
  }

  // The header, then the points, with a point of zone 3 in line 3 (an
  // error line for --from gk4) and a comment in line 60.
  QString WriteGrid() {
    QByteArray text = "Punkt;Rechtswert;Hochwert\n";
    int line = 1;
    for (int i = 0; i < 10; ++i) {
      for (int j = 0; j < 12; ++j) {
        if (++line == 3) {
          text += "Z3;3500000;5700000\n";
          ++line;
        }
        if (line == 60) {
          text += "# Blatt 2\n";
          ++line;
        }
        const GridPoint p{line, 4420000.0 + 20000 * i, 5660000.0 + 20000 * j};
        grid.push_back(p);
        text += "P" + QByteArray::number(line) + ";" + QByteArray::number(p.easting, 'f', 0) + ";" +
                QByteArray::number(p.northing, 'f', 0) + "\n";
      }
    }
    const QString path = folder.filePath(QStringLiteral("raster.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  static void Choose(const FileWindow& window, const char* list, const QVariant& data) {
    auto* combo = Find<QComboBox>(window, list);
    const int index = combo->findData(data);
    ASSERT_GE(index, 0) << list;
    combo->setCurrentIndex(index);
  }

  static void ChooseIndex(const FileWindow& window, const char* list, int index) {
    Find<QComboBox>(window, list)->setCurrentIndex(index);
  }

  static void ConvertAndWait(const FileWindow& window) {
    Click(window, "CmdConvert");
    auto* convert = Find<QPushButton>(window, "CmdConvert");
    EXPECT_TRUE(QTest::qWaitFor([convert] { return convert->isEnabled(); }, 120000));
  }

  static Windows::MapView& View(const FileWindow& window) {
    return window.findChild<Windows::MapWidget*>(QStringLiteral("Map"))->View();
  }

  static QPointF ScreenOf(const FileWindow& window, const GridPoint& p) {
    const Windows::GeoPosition g = Windows::GaussKruegerPosition(Windows::GridEllipsoid::Bessel, p.easting, p.northing);
    return View(window).ScreenPosition(g.latitude, g.longitude);
  }

  static void ClickMap(const FileWindow& window, QPointF at) {
    QWidget* view = &View(window);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(view, &release);
  }

  static QString SelectedLine(const FileWindow& window) {
    auto* table = Find<QTableView>(window, "PreviewTable");
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.size() == 1 ? table->model()->headerData(rows[0].row(), Qt::Vertical).toString() : QString();
  }

  std::vector<GridPoint> grid;
};

TEST_F(FileWindowMapTest, EveryConvertedPointIsOnTheMapAndAClickShowsItsLine) {
  const QString input = WriteGrid();
  FileWindow window(settings, ui);
  window.resize(1600, 1000);
  window.show();
  window.AddFiles({input});
  ChooseIndex(window, "CboConversion", 3);  // gkconv transform
  Choose(window, "CboFrom", QStringLiteral("gk4"));
  Choose(window, "CboTo", QStringLiteral("etrs89"));
  EXPECT_EQ(Text(window, "MapText"), QStringLiteral("Nach dem Umrechnen stehen hier die Punkte auf der Karte."));
  ConvertAndWait(window);
  ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(Text(window, "Summary").startsWith(QStringLiteral("120 Punkte umgerechnet"))) << Text(window, "Summary").toStdString();
  EXPECT_EQ(Text(window, "MapText"),
            QStringLiteral("120 Punkte auf der Karte; ein Klick auf einen Punkt zeigt seine Zeile."));
  Windows::MapView& view = View(window);
  ASSERT_TRUE(QTest::qWaitFor([&view] { return view.HasMap(); }, 30000));

  // A dot on every point, none where the error line's numbers would lie.
  view.SetNamesShown(false);
  const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto dotAt = [&image](QPointF at) {
    return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y()))) == Windows::MapStyle::Dot;
  };
  for (const GridPoint& p : grid) EXPECT_TRUE(dotAt(ScreenOf(window, p))) << "line " << p.line;
  EXPECT_FALSE(dotAt(ScreenOf(window, {3, 3500000, 5700000})));

  // Inside the preview: the line selected in the table.
  const GridPoint& early = grid[20];
  ASSERT_LE(early.line, 50);
  ClickMap(window, ScreenOf(window, early));
  EXPECT_EQ(SelectedLine(window), QString::number(early.line));
  EXPECT_EQ(Text(window, "LineText"), QStringLiteral("Zeile %1: in der Vorschau markiert").arg(early.line));

  // Beyond it: the line's number and text.
  const GridPoint& late = grid[100];
  ASSERT_GT(late.line, 100);
  ClickMap(window, ScreenOf(window, late));
  EXPECT_EQ(SelectedLine(window), QString());
  EXPECT_EQ(Text(window, "LineText"), QStringLiteral("Zeile %1 (hinter der Vorschau): „P%1;%2;%3“")
                                          .arg(late.line)
                                          .arg(late.easting, 0, 'f', 0)
                                          .arg(late.northing, 0, 'f', 0));
  // The point picked is marked.
  const QImage marked = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPointF at = ScreenOf(window, late);
  EXPECT_EQ(marked.pixelColor(int(std::floor(at.x())), int(std::floor(at.y()))), Windows::MapStyle::Marker);
}

TEST_F(FileWindowMapTest, PointsFarAbroadAreBroughtIntoSight) {
  // Hochwert and Rechtswert swapped: the points lie in Africa.
  const QString path = folder.filePath(QStringLiteral("vertauscht.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("5968789.62 4417807.78 0\n5968800.50 4417900.12 0\n");
  file.close();
  FileWindow window(settings, ui);
  window.resize(1600, 1000);
  window.show();
  window.AddFiles({path});
  ChooseIndex(window, "CboConversion", 2);  // gk2wgs84
  ConvertAndWait(window);
  ASSERT_TRUE(Text(window, "MapText").startsWith(QStringLiteral("2 Punkte auf der Karte"))) << Text(window, "MapText").toStdString();
  Windows::MapView& view = View(window);
  const Windows::GeoPosition p = Windows::GaussKruegerPosition(Windows::GridEllipsoid::Bessel, 5968789.62, 4417807.78);
  ASSERT_LT(p.latitude, 45.0);
  EXPECT_TRUE(QRectF(view.rect()).contains(view.ScreenPosition(p.latitude, p.longitude)));
  // Germany stays in sight as well.
  EXPECT_TRUE(QRectF(view.rect()).contains(view.ScreenPosition(54.9, 9.0)));

  // The hint under the map, and its button, which exchanges the columns
  // and converts again (the earlier target replaced when the user says so).
  auto* hint = Find<QLabel>(window, "FileHint");
  ASSERT_TRUE(hint->isVisible());
  EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Hinweis zu 2 Punkten außerhalb Deutschlands (zuerst Zeile 1): ")))
      << hint->text().toStdString();
  EXPECT_TRUE(hint->text().contains(QStringLiteral("vertauscht"))) << hint->text().toStdString();
  auto* swap = Find<QPushButton>(window, "CmdSwapColumns");
  ASSERT_TRUE(swap->isVisible());
  ui.onModal = [](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) box->button(QMessageBox::Yes)->click();
  };
  QTest::mouseClick(swap, Qt::LeftButton);
  auto* convert = Find<QPushButton>(window, "CmdConvert");
  ASSERT_TRUE(QTest::qWaitFor([convert] { return convert->isEnabled(); }, 120000));
  EXPECT_TRUE(Text(window, "Summary").startsWith(QStringLiteral("2 Punkte umgerechnet"))) << Text(window, "Summary").toStdString();
  EXPECT_FALSE(hint->isVisible()) << hint->text().toStdString();
  EXPECT_FALSE(swap->isVisible());
  const Windows::GeoPosition meant = Windows::GaussKruegerPosition(Windows::GridEllipsoid::Bessel, 4417807.78, 5968789.62);
  EXPECT_TRUE(QRectF(view.rect()).contains(view.ScreenPosition(meant.latitude, meant.longitude)));
  EXPECT_TRUE(QFile(folder.filePath(QStringLiteral("vertauscht_wgs84.txt"))).size() > 0);
}

}  // namespace
