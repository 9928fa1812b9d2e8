/*
 * Flattens an exception and its nested causes into a list of messages.
 */
#include "platform/Errors.h"

namespace Platform {

namespace {
void Collect(const std::exception& error, std::vector<std::string>& out) {
  out.emplace_back(error.what());
  try {
    // Does nothing when the error carries no cause, which ends the recursion; otherwise the cause
    // lands in a handler below.
    std::rethrow_if_nested(error);
  } catch (const std::exception& inner) {
    Collect(inner, out);
  } catch (...) {
    out.emplace_back("Unknown error");
  }
}
}  // namespace

std::vector<std::string> ExceptionMessages(const std::exception& error) {
  std::vector<std::string> out;
  Collect(error, out);
  return out;
}

std::vector<std::string> ExceptionMessages(std::exception_ptr error) {
  // Rethrowing a null pointer is undefined, so null gives an empty list.
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ExceptionMessages(e);
  } catch (...) {
    return {"Unknown error"};
  }
}

}  // namespace Platform
