// The program as a whole: the start window's menu, the end of the program
// and the failed load that ends it.
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "gk2gps.h"
#include "gps2gk.h"
#include "krass2gk.h"
#include "load_error.h"
#include "window_test.h"

namespace {

template <class Window>
std::vector<Window*> OpenWindows() {
  std::vector<Window*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) found.push_back(window);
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

template <class Window>
void ExpectMenuOpens(Krass2GK& start, const char* action) {
  auto* open = start.findChild<QAction*>(QString::fromLatin1(action));
  ASSERT_NE(open, nullptr) << action;
  open->trigger();
  std::vector<Window*> windows = OpenWindows<Window>();
  ASSERT_EQ(windows.size(), 1u) << action;
  EXPECT_TRUE(windows[0]->isWindow());
  EXPECT_EQ(windows[0]->parentWidget(), nullptr);

  open->trigger();  // a second time: the open window comes to the front
  EXPECT_EQ(OpenWindows<Window>(), windows);

  windows[0]->close();
  DeleteClosedWindows();
  EXPECT_TRUE(OpenWindows<Window>().empty());
}

TEST_F(ProgramTest, MenuOpensTheOtherWindowsAsTopLevelWindows) {
  Krass2GK start;
  start.show();
  ExpectMenuOpens<GK2GPS>(start, "actionGK2GPS");
  ExpectMenuOpens<GPS2GK>(start, "actionGPS2GK");
  EXPECT_TRUE(start.isVisible());
}

TEST_F(ProgramTest, MenuOffersTheRouteExport) {
  Krass2GK start;
  auto* open = start.findChild<QAction*>(QStringLiteral("actionF2Garmin"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("Routen → Garmin (ToGarmin)"));
}

TEST_F(ProgramTest, WindowOpenedFromTheMenuConvertsAsOnItsOwn) {
  Krass2GK start;
  start.findChild<QAction*>(QStringLiteral("actionGK2GPS"))->trigger();
  std::vector<GK2GPS*> windows = OpenWindows<GK2GPS>();
  ASSERT_EQ(windows.size(), 1u);
  Click(*windows[0], "Cmd_4");
  EXPECT_EQ(Text(*windows[0], "Lb_0"), QStringLiteral("  53.8382989507"));
  Click(*windows[0], "Cmd_2");
  DeleteClosedWindows();
  EXPECT_TRUE(OpenWindows<GK2GPS>().empty());
}

TEST_F(ProgramTest, ClosingTheStartWindowEndsTheProgramWhileOthersAreOpen) {
  auto* start = new Krass2GK;
  start->setAttribute(Qt::WA_DeleteOnClose);
  start->show();
  const int code = RunEventLoop([start] {
    start->findChild<QAction*>(QStringLiteral("actionGPS2GK"))->trigger();
    start->close();
  });
  EXPECT_EQ(code, 0);
  for (GPS2GK* w : OpenWindows<GPS2GK>()) w->close();
  DeleteClosedWindows();
}

TEST_F(ProgramTest, LoadFailureOfAWindowOpenedFromTheMenuEndsTheProgram) {
  Krass2GK start;
  start.show();
  WriteIni("[GPS]\r\nrotz=-1e500\r\n");
  const int code = RunEventLoop(
      [&start] { start.findChild<QAction*>(QStringLiteral("actionGK2GPS"))->trigger(); });
  EXPECT_EQ(code, Ui::LoadFailureExitCode);
  EXPECT_TRUE(OpenWindows<GK2GPS>().empty());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("\"rotz\""))) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Überlauf"))) << messages[0].toStdString();
}

TEST_F(ProgramTest, LoadOfEveryConversionWindowRaisesAnOverflowingValue) {
  WriteIni("[GPS]\r\ndx=1e400\r\n");
  auto loadError = [](auto make) {
    try {
      make();
    } catch (const Geoid::Error& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(loadError([] { Krass2GK w; }), Geoid::ErrOverflow);
  EXPECT_EQ(loadError([] { GK2GPS w; }), Geoid::ErrOverflow);
  EXPECT_EQ(loadError([] { GPS2GK w; }), Geoid::ErrOverflow);
}

}  // namespace
