// A failure and its chain of nested causes as text, outermost first, every
// part ending with a line break. C++ exceptions carry no stack trace, so the
// trace part of Full is an empty line.
#pragma once

#include <exception>
#include <string>

namespace QuarnLib::Toolkit {

struct ExceptionText {
  // Message, then the (empty) stack trace, for every exception of the chain.
  static std::string Full(const std::exception_ptr& error);
  // The message of every exception of the chain.
  static std::string Messages(const std::exception_ptr& error);
};

}  // namespace QuarnLib::Toolkit
