#include "current_error.h"

#include <exception>
#include <new>

#include "error.h"
#include "text.h"

namespace Windows {
namespace {

constexpr int ErrOutOfMemory = 7;
constexpr int ErrInternal = 51;

}  // namespace

CurrentError TakeCurrentError() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return {};
  try {
    std::rethrow_exception(current);
  } catch (const Geoid::Error& e) {
    return {e.Number(), FromUtf8(e.Description())};
  } catch (const std::bad_alloc&) {
    return {ErrOutOfMemory, QStringLiteral("Nicht genügend Speicher")};
  } catch (...) {
    return {ErrInternal, QStringLiteral("Interner Fehler")};
  }
}

}  // namespace Windows
