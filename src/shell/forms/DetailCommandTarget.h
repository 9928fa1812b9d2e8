// What the toolbar of a detail screen calls: save (31), close (12) and, on
// the read-only row view, export (20). Each handler runs guarded, so a
// failure is shown rather than passed on. Holds its screen weakly.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Object.h"
#include "shell/nodes/CommandTarget.h"

namespace QuarnLib {

class DetailScreenController;

class DetailCommandTarget : public Platform::Object, public CommandTarget {
 public:
  static constexpr int32_t SaveCode = 31;
  static constexpr int32_t CloseCode = 12;
  static constexpr int32_t ExportCode = 20;

  explicit DetailCommandTarget(const std::shared_ptr<DetailScreenController>& owner) : owner_(owner) {}

  std::shared_ptr<DetailScreenController> Owner() const { return owner_.lock(); }

  bool HandlesCommand(int32_t code) const override;
  void RunCommandHandler(int32_t code, const std::shared_ptr<Platform::Object>& sender) override;

  // The owner's Save.
  void Save();
  // The owner's NavigateBack without a name.
  void Back();
  // On a row view: the export of the row's values.
  void Export();

 private:
  std::weak_ptr<DetailScreenController> owner_;
};

}  // namespace QuarnLib
