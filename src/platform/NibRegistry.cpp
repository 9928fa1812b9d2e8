/*
 * Keeps one process-wide map from names to builder functions and runs the builder for a given
 * owner on request. A name must be registered before it can be instantiated, and a second
 * registration throws and leaves the first builder in place. A running builder reaches its owner's
 * outlets through the type registry.
 */
#include "platform/NibRegistry.h"

#include <map>
#include <mutex>

#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "platform/View.h"

namespace Platform {

namespace {
std::map<std::string, NibRegistry::Builder>& Builders() {
  static std::map<std::string, NibRegistry::Builder> builders;
  return builders;
}
}  // namespace

void NibRegistry::Register(const std::string& name, Builder builder) {
  if (!builder) throw ArgumentError("a nib needs a builder");
  if (!Builders().emplace(name, std::move(builder)).second) throw ArgumentError("nib already registered: " + name);
}

bool NibRegistry::Has(const std::string& name) { return Builders().count(name) != 0; }

NibInstance NibRegistry::Instantiate(const std::string& name, const std::shared_ptr<Object>& owner) {
  auto it = Builders().find(name);
  if (it == Builders().end()) throw NotFound("no nib named " + name);
  NibInstance instance;
  try {
    // Whatever the builder throws becomes the nested cause of an InvalidOperation naming the nib.
    instance = it->second(owner);
  } catch (...) {
    ThrowNested(InvalidOperation("loading the nib " + name + " failed"));
  }
  if (!instance.Root) throw InvalidOperation("the nib " + name + " made no view");
  return instance;
}

void NibRegistry::SetOutlet(Object& owner, const std::string& outlet, const std::shared_ptr<Object>& value) {
  TypeRegistry::App().SetOutlet(owner, outlet, value);
}

void NibRegistry::Clear() { Builders().clear(); }

}  // namespace Platform
