// Where the request executor shows what went wrong: a failed answer's
// message, a failed exchange, any other failure. The shell's alert helpers
// implement it; until one is set, alerts go to standard error.
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace QuarnLib {

class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  virtual void ShowMessage(const std::string& message, bool isError) = 0;
  virtual void ShowException(std::exception_ptr error) = 0;

  static std::shared_ptr<AlertPresenter> Current();
  // Null restores the standard-error presenter.
  static void Set(std::shared_ptr<AlertPresenter> presenter);
};

}  // namespace QuarnLib
