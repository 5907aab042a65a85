// Cost of drawing the map widget (windows/map_view.h) offscreen into an
// image of 1200 × 900 pixels: one point, and a million points thinned to
// the pixels; each once in a view drawn for the first time (the states, the
// names and the binning of the points all done anew) and once in a view
// already drawn (a new point, the same view).  Run as
//   QT_QPA_PLATFORM=offscreen build/bench/gkmap

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "points.h"
#include "states/state_map.h"
#include "windows/map_view.h"

namespace {

constexpr int Width = 1200;
constexpr int Height = 900;
constexpr std::size_t ManyPoints = 1'000'000;

std::shared_ptr<const States::StateMap> Map() {
  static const auto map = std::make_shared<const States::StateMap>(States::LoadStateMap(GKW_STATES_FILE));
  return map;
}

// Positions spread over the German grids (points.h): most in Germany.
const std::vector<States::LonLat>& Positions() {
  static const std::vector<States::LonLat> positions = [] {
    gkbench::Random rnd;
    std::vector<States::LonLat> p(ManyPoints);
    for (auto& q : p) {
      const gkbench::Point g = gkbench::NextPoint(rnd, true);
      q = {g.v[1], g.v[0]};
    }
    return p;
  }();
  return positions;
}

struct Scene {
  Windows::MapView view;
  QImage image{Width, Height, QImage::Format_ARGB32_Premultiplied};

  explicit Scene(bool meridians) {
    view.resize(Width, Height);
    view.SetMap(Map());
    view.SetStripMeridiansShown(meridians);
    view.SetUtmBorderShown(meridians);
  }
  void Render() {
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  // Moves the view by a pixel to and fro: every drawing is of a new view.
  void NewView(std::size_t i) { view.PanBy(QPointF(i % 2 ? -1.0 : 1.0, 0.0)); }
};

void BM_OnePointNewView(benchmark::State& state) {
  Scene scene(true);
  std::size_t i = 0;
  for (auto _ : state) {
    const States::LonLat& p = Positions()[i % ManyPoints];
    scene.NewView(i++);
    scene.view.SetPoint(p.latitude, p.longitude);
    scene.Render();
  }
}
BENCHMARK(BM_OnePointNewView)->Unit(benchmark::kMillisecond);

void BM_OnePointSameView(benchmark::State& state) {
  Scene scene(true);
  std::size_t i = 0;
  for (auto _ : state) {
    const States::LonLat& p = Positions()[i++ % ManyPoints];
    scene.view.SetPoint(p.latitude, p.longitude);
    scene.Render();
  }
}
BENCHMARK(BM_OnePointSameView)->Unit(benchmark::kMillisecond);

void BM_MillionPointsNewView(benchmark::State& state) {
  Scene scene(false);
  scene.view.SetPoints(Positions());
  std::size_t i = 0;
  for (auto _ : state) {
    scene.NewView(i++);
    scene.Render();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(ManyPoints));
}
BENCHMARK(BM_MillionPointsNewView)->Unit(benchmark::kMillisecond);

void BM_MillionPointsSameView(benchmark::State& state) {
  Scene scene(false);
  scene.view.SetPoints(Positions());
  for (auto _ : state) scene.Render();
}
BENCHMARK(BM_MillionPointsSameView)->Unit(benchmark::kMillisecond);

// Handing a million points to the view: their projection into the map plane.
void BM_SetMillionPoints(benchmark::State& state) {
  Windows::MapView view;
  for (auto _ : state) view.SetPoints(Positions());
  state.SetItemsProcessed(state.iterations() * std::int64_t(ManyPoints));
}
BENCHMARK(BM_SetMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
