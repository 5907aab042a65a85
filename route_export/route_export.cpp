#include "route_export.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "error.h"
#include "format_fixed.h"
#include "gpx_writer.h"
#include "pcx5_writer.h"
#include "replacing_file.h"
#include "route_text.h"
#include "text_file.h"

namespace RouteExport {
namespace {

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

void Tell(const ExportHooks& hooks, const std::string& text) {
  if (hooks.Message) hooks.Message(text);
}

std::string MissingPositionsText(const std::string& routeFile, const std::string& gpxPath,
                                 const std::vector<std::string>& idents) {
  constexpr std::size_t Listed = 10;
  std::string names;
  for (std::size_t i = 0; i < idents.size() && i < Listed; ++i) {
    if (i > 0) names += ", ";
    names += idents[i];
  }
  if (idents.size() > Listed) names += " und " + std::to_string(idents.size() - Listed) + " weitere";
  const bool one = idents.size() == 1;
  return "Routendatei " + Quoted(routeFile) + ": " + (one ? "Der Wegpunkt " : "Die Wegpunkte ") + names +
         (one ? " hat" : " haben") +
         " keine Koordinaten aus je sechs Ziffern für Breite und Länge (ddmmss) und " +
         (one ? "fehlt" : "fehlen") + " in " + Quoted(FileNameOf(gpxPath)) + ".";
}

}  // namespace

std::string DrawRouteIdent(const std::function<double()>& random) {
  std::string ident;
  for (int i = 0; i < 3; ++i) {
    const double r = random();
    double letter = std::floor(26 * r);
    if (!(letter >= 0)) letter = 0;  // also NaN
    if (letter > 25) letter = 25;
    ident += static_cast<char>(65 + static_cast<int>(letter));
  }
  return ident;
}

bool IsRouteIdent(std::string_view text) {
  if (text.size() != 3) return false;
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

std::function<double()> IdentReplay(std::vector<std::string> idents) {
  auto letters = std::make_shared<std::string>();
  for (const std::string& ident : idents) *letters += ident;
  auto next = std::make_shared<std::size_t>(0);
  return [letters, next]() {
    const int k = *next < letters->size() ? (*letters)[*next] - 'A' : 0;
    ++*next;
    // the middle of the letter's share of [0, 1)
    return (k + 0.5) / 26.0;
  };
}

std::function<double()> ClockSeededRandom() {
  const auto seed = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  auto generator = std::make_shared<std::mt19937_64>(seed);
  return [generator]() {
    // 53 random bits scaled to [0, 1): never 1
    return static_cast<double>((*generator)() >> 11) * 0x1.0p-53;
  };
}

std::string GpxPathFor(const std::string& rtePath) {
  return std::filesystem::path(rtePath).replace_extension(".gpx").string();
}

ExportSummary ExportRoutes(const std::string& rtePath, const ExportHooks& hooks) {
  const std::string gpxPath = GpxPathFor(rtePath);
  Dialog::CheckReplaceable(rtePath);
  Dialog::CheckReplaceable(gpxPath);
  Dialog::ReplacingFile rteFile(rtePath);
  Dialog::ReplacingFile gpxFile(gpxPath);

  ExportSummary summary;
  std::string rte;
  std::string gpx;
  Header(rte);
  GpxBegin(gpx);

  std::int64_t RouteCount = 0;
  std::int64_t WaypointCount = 0;
  std::string content;
  std::vector<std::string_view> Fields;
  WaypointFields waypoint;
  for (;;) {
    WaypointCount = 0;
    // drawn before the dialog: the cancelled last pass draws one too
    const std::string RouteIdent = DrawRouteIdent(hooks.Random);
    const std::string path = hooks.ChooseFile();
    if (path.empty()) break;

    if (!Dialog::ReadWholeFile(path, content)) {
      ++summary.skippedFiles;
      Tell(hooks, "Die Routendatei " + Quoted(path) +
                      " kann nicht gelesen werden. Sie wird übersprungen.");
      continue;
    }
    const std::vector<Dialog::TextLine> lines = Dialog::SplitLines(content);
    if (lines.size() < RouteHeadLines) {
      ++summary.skippedFiles;
      const std::string has = lines.empty() ? std::string(" ist leer")
                                             : " hat nur " + std::to_string(lines.size()) +
                                                   (lines.size() == 1 ? " Zeile" : " Zeilen");
      Tell(hooks, "Die Routendatei " + Quoted(path) + has +
                      "; eine Routendatei braucht mindestens fünf Zeilen (den Routennamen und vier "
                      "Kopfzeilen). Sie wird übersprungen.");
      continue;
    }

    ++RouteCount;
    ++summary.routes;
    // the route number shows the last two digits of RouteCount + 100, which
    // only depend on RouteCount modulo 100
    const std::string routeNumber = Geoid::FormatFixed(static_cast<double>(RouteCount % 100 + 100), 2, 0);
    const std::string_view name = RouteName(lines[0].text);
    HeadRoute(rte, routeNumber, name);
    GpxRouteBegin(gpx, name);

    std::vector<std::string> notInGpx;
    for (std::size_t i = RouteHeadLines; i < lines.size(); ++i) {
      if (!ReadWaypointLine(lines[i].text, Fields, waypoint)) continue;
      Waypoint(rte, WaypointCount, RouteIdent, waypoint.coordinates, waypoint.description);
      ++summary.waypoints;
      double latitude = 0;
      double longitude = 0;
      const std::string ident = WaypointIdent(RouteIdent, WaypointCount);
      if (WaypointPosition(waypoint.coordinates, latitude, longitude)) {
        GpxRoutePoint(gpx, latitude, longitude, ident, waypoint.description);
      } else {
        notInGpx.push_back(ident);
      }
    }
    GpxRouteEnd(gpx);

    rteFile.Write(rte);
    gpxFile.Write(gpx);
    rte.clear();
    gpx.clear();
    if (!notInGpx.empty()) {
      summary.waypointsNotInGpx += static_cast<std::int64_t>(notInGpx.size());
      Tell(hooks, MissingPositionsText(path, gpxPath, notInGpx));
    }
  }

  GpxEnd(gpx);
  rteFile.Write(rte);
  gpxFile.Write(gpx);
  rteFile.Finish();
  gpxFile.Finish();
  // the GPX file first: should its renaming fail, the route file stays as it was
  gpxFile.Commit();
  rteFile.Commit();
  return summary;
}

}  // namespace RouteExport
