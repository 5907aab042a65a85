#include "route_command.h"

namespace gkconv {

int RunRouteCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
  err << "gkconv route: noch nicht verfügbar\n";
  return 1;
}

}  // namespace gkconv
