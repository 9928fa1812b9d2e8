#pragma once
// The failures the toolkit raises. They keep the shape of the platform's
// failure kinds (argument, format, cryptography, not found, invalid cast,
// invalid operation) so that callers can catch them by kind.

#include <stdexcept>
#include <string>
#include <utility>

namespace QuarnLib::Toolkit {

// A bad argument; ParamName names the argument.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument that is absent or empty.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName, const std::string& message = {})
      : ArgumentException(message.empty() ? "Value cannot be absent or empty: " + paramName : message,
                          paramName) {}
};

// An index, count or size outside its allowed range.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(const std::string& paramName, const std::string& message = {})
      : ArgumentException(message.empty() ? "Value out of range: " + paramName : message, paramName) {}
};

// A text that is not in the expected format (Base64, GUID text, integer).
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cipher, padding or integrity failure.
class CryptographicException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key that a lookup requires but does not find.
class KeyNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An untyped value of the wrong type.
class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operation that the object's state does not allow (a collection changed
// under an enumerator).
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace QuarnLib::Toolkit
