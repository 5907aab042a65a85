#include "windows/shared_state_map.h"

#include <QCoreApplication>
#include <QPointer>

#include "states/default_file.h"

namespace Windows {

StateMapSource& SharedStateMap(const std::string& programFolder) {
  static QPointer<StateMapSource> source;
  if (!source) {
    source = new StateMapSource([programFolder] { return States::LoadDefaultStateMap(programFolder); },
                                QCoreApplication::instance());
  }
  return *source;
}

}  // namespace Windows
