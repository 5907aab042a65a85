// Owners of PROJ's objects, and their names.  A PJ belongs to the context it
// was made in and must go before it: declare the context first, so that it is
// destroyed last.
#pragma once

#include <proj.h>

#include <memory>
#include <string>

namespace Official {

struct PjDeleter {
  void operator()(PJ* pj) const { proj_destroy(pj); }
};
struct ContextDeleter {
  void operator()(PJ_CONTEXT* ctx) const { proj_context_destroy(ctx); }
};
struct ObjectListDeleter {
  void operator()(PJ_OBJ_LIST* list) const { proj_list_destroy(list); }
};
struct FactoryDeleter {
  void operator()(PJ_OPERATION_FACTORY_CONTEXT* factory) const { proj_operation_factory_context_destroy(factory); }
};

using PjPtr = std::unique_ptr<PJ, PjDeleter>;
using ContextPtr = std::unique_ptr<PJ_CONTEXT, ContextDeleter>;
using ObjectListPtr = std::unique_ptr<PJ_OBJ_LIST, ObjectListDeleter>;
using FactoryPtr = std::unique_ptr<PJ_OPERATION_FACTORY_CONTEXT, FactoryDeleter>;

// PROJ's name of an object, "?" when it has none.
inline std::string NameOf(const PJ* object) {
  const char* name = proj_get_name(object);
  return name ? name : "?";
}

}  // namespace Official
