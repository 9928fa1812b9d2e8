#pragma once
// Reports a failure of a release that ran in a destructor, where it cannot
// propagate: one line on the diagnostic stream.

#include <exception>

namespace QuarnLib::Toolkit {

class ReleaseFailure {
 public:
  static void Report(std::exception_ptr failure) noexcept;
};

}  // namespace QuarnLib::Toolkit
