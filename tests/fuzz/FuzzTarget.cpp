/*
 * Walks an exception and its chain of nested causes, throwing std::logic_error at the first that
 * is neither a Platform::Error nor accepted by the caller's predicate.
 */
#include "fuzz/FuzzTarget.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/Errors.h"

namespace QuarnFuzz {

void RequireOwnCauses(const std::exception& error, bool (*allowedCause)(const std::exception&)) {
  const bool own = dynamic_cast<const Platform::Error*>(&error) != nullptr;
  if (!own && !(allowedCause && allowedCause(error))) {
    throw std::logic_error(std::string("a failure of a foreign kind (") + typeid(error).name() + "): " + error.what());
  }
  try {
    // Does nothing when no cause is nested, which ends the recursion.
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    RequireOwnCauses(cause, allowedCause);
  } catch (...) {
    throw std::logic_error("a failure that is no std::exception");
  }
}

}  // namespace QuarnFuzz
