// What a toolbar button of the command table calls: a list model, or the
// command target of a detail screen. Handlers are bound by command code; the
// command table's handler names stay the names by which the type registry
// finds them.
#pragma once

#include <cstdint>
#include <memory>

namespace Platform {
class Object;
}

namespace QuarnLib {

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // True when the target has a handler for the command of `code`.
  virtual bool HandlesCommand(int32_t code) const = 0;
  // Runs the handler of `code` with the button or menu entry that fired it.
  virtual void RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>& sender) = 0;
};

}  // namespace QuarnLib
