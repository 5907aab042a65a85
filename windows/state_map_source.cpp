#include "windows/state_map_source.h"

#include <QThread>
#include <exception>

#include "windows/map_widget.h"

namespace Windows {

StateMapSource::StateMapSource(std::function<States::StateMap()> load, QObject* parent)
    : QObject(parent), load_(std::move(load)) {}

StateMapSource::~StateMapSource() {
  if (thread_) thread_->wait();
}

void StateMapSource::Request() {
  if (thread_) return;
  thread_ = QThread::create([this] {
    try {
      loaded_ = std::make_shared<const States::StateMap>(load_());
    } catch (const std::exception& e) {
      failure_ = QString::fromUtf8(e.what());
      if (failure_.isEmpty()) failure_ = QStringLiteral("Die Ländergrenzen konnten nicht geladen werden.");
    }
  });
  thread_->setParent(this);
  connect(thread_, &QThread::finished, this, &StateMapSource::Finished);
  thread_->start();
}

void StateMapSource::Finished() {
  map_ = loaded_;
  error_ = failure_;
  if (map_) {
    emit Loaded(map_);
  } else {
    emit Failed(error_);
  }
}

void StateMapSource::Feed(MapWidget& widget) {
  if (map_) return widget.SetMap(map_);
  if (!error_.isEmpty()) return widget.SetMapError(error_);
  // The widget as context: a widget closed before the map is there is left out.
  connect(this, &StateMapSource::Loaded, &widget, &MapWidget::SetMap);
  connect(this, &StateMapSource::Failed, &widget, &MapWidget::SetMapError);
  Request();
}

}  // namespace Windows
