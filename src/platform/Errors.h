// The platform's error types. Every failure of ours is one of these, with an
// optional nested cause (std::throw_with_nested).
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

#define QUARN_PLATFORM_ERROR(Name)         \
  class Name : public Error {              \
   public:                                 \
    using Error::Error;                    \
  };

QUARN_PLATFORM_ERROR(ArgumentError)       // a bad argument or a value of the wrong kind
QUARN_PLATFORM_ERROR(FormatError)         // text that does not parse (JSON, numbers, dates, ...)
QUARN_PLATFORM_ERROR(NotFound)            // a key, file or row that is not there
QUARN_PLATFORM_ERROR(InvalidOperation)    // a call the object's state does not allow
QUARN_PLATFORM_ERROR(ExchangeFailure)     // connect, DNS, TLS, timeout, send or receive
QUARN_PLATFORM_ERROR(ObjectDisposed)      // use of a disposed object
QUARN_PLATFORM_ERROR(WrongThread)         // a UI call off the main thread
QUARN_PLATFORM_ERROR(InvalidCast)         // a checked cast that failed
QUARN_PLATFORM_ERROR(TypeNotFound)        // no registered type of that name
QUARN_PLATFORM_ERROR(MemberNotFound)      // no member or method of that name
QUARN_PLATFORM_ERROR(MissingConstructor)  // the type lacks the factory asked for
QUARN_PLATFORM_ERROR(UrlFormat)           // text that is no absolute URL
QUARN_PLATFORM_ERROR(NotSupported)        // an operation the object does not offer
QUARN_PLATFORM_ERROR(DivideByZero)        // an arithmetic division by zero
QUARN_PLATFORM_ERROR(OverflowError)       // an arithmetic result outside its type's range

#undef QUARN_PLATFORM_ERROR

// The messages of an exception and its nested causes, outermost first.
// Non-standard exceptions give one generic line.
std::vector<std::string> ExceptionMessages(std::exception_ptr error);
std::vector<std::string> ExceptionMessages(const std::exception& error);

// Throws `error` with the exception currently being handled as its cause.
template <class E>
[[noreturn]] void ThrowNested(E error) {
  std::throw_with_nested(std::move(error));
}

}  // namespace Platform
