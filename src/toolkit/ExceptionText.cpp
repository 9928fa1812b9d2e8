/*
 * Joins the messages Platform::ExceptionMessages gives for an exception, with one line break after
 * each in Messages and two in Full; a null pointer gives an empty text.
 */
#include "toolkit/ExceptionText.h"

#include "platform/Errors.h"

namespace QuarnLib::Toolkit {

std::string ExceptionText::Full(const std::exception_ptr& error) {
  if (!error) return {};
  std::string text;
  for (const auto& message : Platform::ExceptionMessages(error)) text += message + "\n" + "\n";
  return text;
}

std::string ExceptionText::Messages(const std::exception_ptr& error) {
  if (!error) return {};
  std::string text;
  for (const auto& message : Platform::ExceptionMessages(error)) text += message + "\n";
  return text;
}

}  // namespace QuarnLib::Toolkit
