#pragma once
// The toolkit's failures beyond the platform's own kinds (platform/Errors.h):
// argument failures that name the argument, and cryptography failures.

#include <string>
#include <utility>

#include "platform/Errors.h"

namespace QuarnLib::Toolkit {

// A bad argument; ParamName names it.
class NamedArgumentError : public Platform::ArgumentError {
 public:
  explicit NamedArgumentError(const std::string& message, std::string paramName = {})
      : Platform::ArgumentError(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument that is absent or empty.
class ArgumentMissing : public NamedArgumentError {
 public:
  explicit ArgumentMissing(const std::string& paramName, const std::string& message = {})
      : NamedArgumentError(message.empty() ? "Value cannot be absent or empty: " + paramName : message, paramName) {}
};

// An index, count or size outside its allowed range.
class ArgumentOutOfRange : public NamedArgumentError {
 public:
  explicit ArgumentOutOfRange(const std::string& paramName, const std::string& message = {})
      : NamedArgumentError(message.empty() ? "Value out of range: " + paramName : message, paramName) {}
};

// A cipher, padding or integrity failure.
class CryptographicError : public Platform::Error {
 public:
  using Platform::Error::Error;
};

}  // namespace QuarnLib::Toolkit
