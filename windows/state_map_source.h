// The state boundaries, loaded once for every window that shows the map, in
// the background (about 150 ms): the first window that asks starts the
// loading, each gets the same map when it is there.
//
//   StateMapSource source([folder] { return States::LoadDefaultStateMap(folder); });
//   source.Feed(*mapWidget);  // now, or when loaded; or the error
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "states/state_map.h"

class QThread;

namespace Windows {

class MapWidget;

class StateMapSource : public QObject {
  Q_OBJECT

 public:
  // `load` reads the map (on another thread); it throws States::Error when
  // it cannot.
  explicit StateMapSource(std::function<States::StateMap()> load, QObject* parent = nullptr);
  // Waits for a loading under way.
  ~StateMapSource() override;

  // Starts the loading unless it has started already.
  void Request();
  // The map once loaded, else null.
  std::shared_ptr<const States::StateMap> Map() const { return map_; }
  // Why the loading failed, else empty.
  QString Error() const { return error_; }

  // Gives `widget` the map now if loaded, else when it is, or the error;
  // requests it if need be.
  void Feed(MapWidget& widget);

 signals:
  void Loaded(std::shared_ptr<const States::StateMap> map);
  void Failed(const QString& message);

 private:
  void Finished();

  std::function<States::StateMap()> load_;
  QThread* thread_ = nullptr;
  // Written by the loading thread before it finishes, read after.
  std::shared_ptr<const States::StateMap> loaded_;
  QString failure_;

  std::shared_ptr<const States::StateMap> map_;
  QString error_;
};

}  // namespace Windows
