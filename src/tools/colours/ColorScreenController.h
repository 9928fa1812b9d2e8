// The choice screen of a form's named-colour row: the named colours, where
// opening a row (or Back with a row highlighted) picks that colour through
// the callback the row gave.
#pragma once

#include <functional>
#include <memory>

#include "shell/screens/ChoiceScreenController.h"

namespace QuarnLib {

class ColorOption;

class ColorScreenController : public ChoiceScreenController {
 public:
  static constexpr const char* TypeName = "ColorScreenController";
  using PickCallback = std::function<void(const std::shared_ptr<ColorOption>& colour)>;

  explicit ColorScreenController(PickCallback callback) : callback_(std::move(callback)) {}
  const PickCallback& Callback() const { return callback_; }

  // Created from the row's request (NamedColorPickRequest).
  static void Register(Platform::TypeRegistry& registry);

 private:
  PickCallback callback_;
};

}  // namespace QuarnLib
