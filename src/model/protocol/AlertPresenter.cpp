/*
 * Keeps the current alert presenter in one slot, whose default writes to standard error.
 */
#include "model/protocol/AlertPresenter.h"

#include <cstdio>

#include "model/protocol/ServiceSlot.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

class StandardErrorPresenter final : public AlertPresenter {
 public:
  void ShowMessage(const std::string& message, bool isError) override {
    std::fprintf(stderr, "quarn: %s%s\n", isError ? "error: " : "", message.c_str());
  }
  void ShowException(std::exception_ptr error) override {
    // Each message of the exception gets its own line with the error prefix.
    for (const auto& line : Platform::ExceptionMessages(error)) ShowMessage(line, true);
  }
};

ServiceSlot<AlertPresenter>& Slot() {
  // Made on first use, so Current and Set also work while other files' statics are being
  // initialised.
  static ServiceSlot<AlertPresenter> slot([] { return std::make_shared<StandardErrorPresenter>(); });
  return slot;
}

}  // namespace

std::shared_ptr<AlertPresenter> AlertPresenter::Current() { return Slot().Get(); }

void AlertPresenter::Set(std::shared_ptr<AlertPresenter> presenter) { Slot().Set(std::move(presenter)); }

}  // namespace QuarnLib
