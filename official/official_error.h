// The one error type of the official transformations: what went wrong, for
// callers that react to it, and a German text for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace Official {

enum class ErrorKind {
  UnknownSystem,      // a name outside the table of systems, or an EPSG code PROJ does not know
  UnsupportedSystem,  // a system that cannot take part in this direction (e.g. "utm" as the source)
  InvalidPoint,       // a coordinate that cannot belong to the system (zone digits, not a number)
  OutsideArea,        // no official operation covers the point
  MissingDatabase,    // PROJ's database proj.db was not found
  MissingGrid,        // a grid that Debian's proj-data installs was not found
  MissingData,        // a data file the program ships (state boundaries, GCG2016, a state grid) is missing or damaged
  ProjFailure,        // PROJ failed in another way
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind), statement_(message) {}
  // A message in two parts: what is wrong, then what to type instead
  // (": bitte gk5 oder gk angeben."), which a better guess may replace.
  Error(ErrorKind kind, const std::string& statement, const std::string& advice)
      : std::runtime_error(statement + advice), kind_(kind), statement_(statement) {}

  ErrorKind Kind() const { return kind_; }
  // The message without its advice.
  const std::string& Statement() const { return statement_; }

 private:
  ErrorKind kind_;
  std::string statement_;
};

}  // namespace Official
