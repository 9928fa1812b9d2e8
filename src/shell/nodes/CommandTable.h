// Turns a node's action codes into the screen's toolbar and routes a tap on
// a toolbar button to the handler of its code on the model (a list model, or
// a detail screen's command target). The toolbar never names a model class.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace Platform {
class ViewController;
}

namespace QuarnLib {

class CommandTarget;
class ToolbarButton;

class CommandTable : public Platform::Object {
 public:
  // Code to icon name, in toolbar order.
  static const std::vector<std::pair<int32_t, std::string>>& CommandIcons();
  // Code to the name of the model's handler.
  static const std::map<int32_t, std::string>& CommandMethods();

  // The object whose handlers the buttons call; null once it is gone.
  std::shared_ptr<CommandTarget> Model() const { return model_.lock(); }
  void SetModel(const std::shared_ptr<CommandTarget>& model) { model_ = model; }

  // Builds the screen's toolbar: one button per code of `actions` that the
  // table knows, in table order; no actions hide the toolbar.
  void Show(const std::shared_ptr<CommandTarget>& model, Platform::ViewController& screen,
            const std::optional<std::vector<int32_t>>& actions);
  // A button's handler: runs the model's handler of the button's code.
  // Nothing happens once the model is gone or when it has no such handler.
  void RunCommand(ToolbarButton& button);

 private:
  std::weak_ptr<CommandTarget> model_;
};

}  // namespace QuarnLib
