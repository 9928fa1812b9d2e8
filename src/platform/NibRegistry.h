// The stand-in for nib files: builders registered by name. A builder makes
// the view tree, sets each outlet on its owner through the owner's
// registered outlet setter (an outlet the owner lacks throws, so nib and
// class cannot drift apart), and returns the layout function the layout
// phase calls on the root view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"

namespace Platform {

class View;

struct NibInstance {
  std::shared_ptr<View> Root;
  // Called with the owner and the root view after the root's own layout;
  // may be empty. It gets the owner as an argument, so it need not (and
  // should not) capture it.
  std::function<void(Object& owner, View& root)> Layout;
};

class NibRegistry {
 public:
  using Builder = std::function<NibInstance(const std::shared_ptr<Object>& owner)>;

  // A name registered twice is an error.
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // NotFound for an unregistered name; a builder that makes no root view is
  // an InvalidOperation.
  static NibInstance Instantiate(const std::string& name, const std::shared_ptr<Object>& owner);
  // For builders: sets `outlet` on `owner` by name (MemberNotFound when the
  // owner's type has no such outlet).
  static void SetOutlet(Object& owner, const std::string& outlet, const std::shared_ptr<Object>& value);
  static void Clear();
};

}  // namespace Platform
