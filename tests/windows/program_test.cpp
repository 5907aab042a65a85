// The program as a whole: the start window's menu, the end of the program
// and what a load tells of a hand-edited GPS.ini.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "windows/official_window.h"
#include "window_test.h"

namespace {

using Windows::ConversionWindow;
using Windows::Krass2GK;

// The open windows with the given object name ("GK2GPS", "GPS2GK").
std::vector<QWidget*> OpenWindows(const char* name) {
  std::vector<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) found.push_back(w);
  return found;
}

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs the event loop with `steps` queued into it; returns its exit code.
// A guard ends a loop that nothing ends, so that a fault fails the test
// instead of hanging it.
int RunEventLoop(const std::function<void()>& steps) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(20000);
  QTimer::singleShot(0, steps);
  return QApplication::exec();
}

using ProgramTest = WindowTest;

// `owner`: the window that owns the one opened (GK2GPS, which has no task
// bar button of its own, is owned by the start window); nullptr for a
// window of its own.
void ExpectMenuOpens(Krass2GK& start, const char* action, const char* window, QWidget* owner = nullptr) {
  auto* open = start.findChild<QAction*>(QString::fromLatin1(action));
  ASSERT_NE(open, nullptr) << action;
  open->trigger();
  std::vector<QWidget*> windows = OpenWindows(window);
  ASSERT_EQ(windows.size(), 1u) << action;
  EXPECT_TRUE(windows[0]->isWindow());
  EXPECT_EQ(windows[0]->parentWidget(), owner);

  open->trigger();  // a second time: the open window comes to the front
  EXPECT_EQ(OpenWindows(window), windows);

  windows[0]->close();
  DeleteClosedWindows();
  EXPECT_TRUE(OpenWindows(window).empty());
}

TEST_F(ProgramTest, MenuOpensTheOtherWindowsAsWindowsOfTheirOwn) {
  Krass2GK start(settings, ui);
  start.show();
  ExpectMenuOpens(start, "actionGK2GPS", "GK2GPS", &start);
  ExpectMenuOpens(start, "actionGPS2GK", "GPS2GK");
  ExpectMenuOpens(start, "actionOfficial", "OfficialWindow");
  ExpectMenuOpens(start, "actionF2Garmin", "F2Garmin");
  EXPECT_TRUE(start.isVisible());
}

TEST_F(ProgramTest, MenuOffersTheRouteExport) {
  Krass2GK start(settings, ui);
  auto* open = start.findChild<QAction*>(QStringLiteral("actionF2Garmin"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("Routen → Garmin (ToGarmin)"));
}

TEST_F(ProgramTest, WindowOpenedFromTheMenuConvertsAsOnItsOwn) {
  Krass2GK start(settings, ui);
  start.findChild<QAction*>(QStringLiteral("actionGK2GPS"))->trigger();
  std::vector<QWidget*> windows = OpenWindows("GK2GPS");
  ASSERT_EQ(windows.size(), 1u);
  Click(*windows[0], "Cmd_4");
  EXPECT_EQ(Text(*windows[0], "Lb_0"), QString::fromLatin1(testing_support::GK2GPSResults[0]));
  Click(*windows[0], "Cmd_2");
  DeleteClosedWindows();
  EXPECT_TRUE(OpenWindows("GK2GPS").empty());
}

TEST_F(ProgramTest, ClosingTheStartWindowEndsTheProgramWhileOthersAreOpen) {
  auto* start = new Krass2GK(settings, ui);
  start->setAttribute(Qt::WA_DeleteOnClose);
  start->show();
  const int code = RunEventLoop([start] {
    start->findChild<QAction*>(QStringLiteral("actionGPS2GK"))->trigger();
    start->close();
  });
  EXPECT_EQ(code, 0);
  for (QWidget* w : OpenWindows("GPS2GK")) w->close();
  DeleteClosedWindows();
}

// A hand-edited GPS.ini with values that are not one number: the start
// window names them once, with the file, keys and texts; the program goes
// on with the built-in values for those keys, the windows the menu opens
// tell nothing new, the parameter window shows the values in use, and
// storing them there repairs the file.
TEST_F(ProgramTest, UnreadableValuesAreToldOnceAndStoringRepairsTheFile) {
  WriteIni("[GPS]\r\ndx=591,28\r\ndy=81.35\r\ndz=\r\ndm=9.822\r\nrotx=-1.477\r\nroty=0.0736\r\nrotz=-1e500\r\n");
  Krass2GK start(settings, ui);
  start.show();
  ASSERT_EQ(ui.messages.size(), 1);
  const QString& message = ui.messages[0];
  for (const char* part : {"dx=591,28  (keine Zahl", "dz=  (leer)", "rotz=-1e500  (Zahl zu groß)",
                           "eingebaute Wert: dx=591.28, dz=396.39, rotz=1.458", "neue Werte übernehmen"}) {
    EXPECT_TRUE(message.contains(QString::fromUtf8(part))) << part << " in\n" << message.toStdString();
  }
  EXPECT_TRUE(message.contains(IniFile())) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("dy="))) << message.toStdString();

  // The program goes on: the menu opens GK2GPS, which converts with the
  // built-in set (the file's other values are the same) and tells nothing
  // again.
  start.findChild<QAction*>(QStringLiteral("actionGK2GPS"))->trigger();
  std::vector<QWidget*> windows = OpenWindows("GK2GPS");
  ASSERT_EQ(windows.size(), 1u);
  QWidget& gk2gps = *windows[0];
  EXPECT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(settings.ShiftParams.dx, testing_support::DefaultShift.dx);
  EXPECT_EQ(settings.ShiftParams.rotz, testing_support::DefaultShift.rotz);
  Click(gk2gps, "Cmd_4");
  EXPECT_EQ(Texts(gk2gps, {"Lb_0", "Lb_1", "Lb_2"}), List(testing_support::GK2GPSResults));

  // The parameter window shows the values in use; taking them over writes
  // the whole set.
  ui.onModal = [](QDialog& dialog) {
    EXPECT_EQ(Find<QLineEdit>(dialog, "Text1_0")->text(), QStringLiteral("591.28"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "Text1_2")->text(), QStringLiteral("396.39"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "Text1_6")->text(), QStringLiteral("1.458"));
    Click(dialog, "cmd_0");
  };
  Click(gk2gps, "Cmd_0");
  ASSERT_EQ(ui.modalOpenings, 1);
  EXPECT_EQ(ReadIni(), QByteArray(testing_support::DefaultIni));
  EXPECT_TRUE(settings.problems.empty());

  // Every later load finds the file whole.
  start.findChild<QAction*>(QStringLiteral("actionGPS2GK"))->trigger();
  EXPECT_EQ(OpenWindows("GPS2GK").size(), 1u);
  EXPECT_TRUE(settings.problems.empty());
  EXPECT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(start.isVisible());
  EXPECT_TRUE(gk2gps.isVisible());
  for (const char* name : {"GK2GPS", "GPS2GK"}) {
    for (QWidget* w : OpenWindows(name)) w->close();
  }
  DeleteClosedWindows();
}

// Each window that loads the parameters takes the built-in value in place
// of an unreadable one and tells it, once for the run.
TEST_F(ProgramTest, EveryWindowLoadTakesTheBuiltInValueAndTellsItOnce) {
  WriteIni("[GPS]\r\ndx=1e400\r\ndy=2\r\n");
  const std::vector<std::pair<const char*, std::function<void(Settings::ShiftSettings&, ScriptedUi&)>>> loads = {
      {"Krass2GK", [](auto& s, auto& u) { Krass2GK w(s, u); }},
      {"GK2GPS", [](auto& s, auto& u) { ConversionWindow w(Windows::GK2GPSForm, s, u); }},
      {"GPS2GK", [](auto& s, auto& u) { ConversionWindow w(Windows::GPS2GKForm, s, u); }},
      {"Official", [](auto& s, auto& u) { Windows::OfficialWindow w(s, u); }},
  };
  for (const auto& [name, load] : loads) {
    SCOPED_TRACE(name);
    Settings::ShiftSettings run{folder.path().toStdString()};
    ScriptedUi user;
    load(run, user);
    load(run, user);  // a second window of the same run
    EXPECT_EQ(run.ShiftParams.dx, testing_support::DefaultShift.dx);
    EXPECT_EQ(run.ShiftParams.dy, 2);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains(QStringLiteral("dx=1e400  (Zahl zu groß)"))) << user.messages[0].toStdString();
  }
  // A new fault of the file is news again.
  Settings::ShiftSettings run{folder.path().toStdString()};
  ScriptedUi user;
  ConversionWindow first(Windows::GK2GPSForm, run, user);
  WriteIni("[GPS]\r\ndx=1e400\r\ndy=zwei\r\n");
  ConversionWindow second(Windows::GK2GPSForm, run, user);
  ASSERT_EQ(user.messages.size(), 2);
  EXPECT_TRUE(user.messages[1].contains(QStringLiteral("dy=zwei  (keine Zahl)"))) << user.messages[1].toStdString();
}

}  // namespace
