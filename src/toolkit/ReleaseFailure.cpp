/*
 * Rethrows the captured exception inside its own handlers to recover its type, so that standard
 * exceptions add their what() text to the line.
 */
#include "toolkit/ReleaseFailure.h"

#include <iostream>

namespace QuarnLib::Toolkit {

void ReleaseFailure::Report(std::exception_ptr failure) noexcept {
  try {
    // The pointer must hold an exception; rethrowing a null one is undefined.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    std::cerr << "Releasing the resources of a destroyed object failed: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "Releasing the resources of a destroyed object failed.\n";
  }
}

}  // namespace QuarnLib::Toolkit
