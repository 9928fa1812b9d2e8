#pragma once
// Untyped values of the collections' untyped views: std::any, where an
// empty std::any is the absent value.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "toolkit/TypeNames.h"

namespace QuarnLib::Toolkit {

template <class T>
struct AdmitsAbsence : std::is_pointer<T> {};
template <class T>
struct AdmitsAbsence<std::optional<T>> : std::true_type {};
template <class T>
struct AdmitsAbsence<std::shared_ptr<T>> : std::true_type {};
template <>
struct AdmitsAbsence<std::any> : std::true_type {};

class UntypedValue {
 public:
  // Whether a typed value is the absent value of its type (a null pointer,
  // an empty optional or any); values of other types are never absent.
  template <class T>
  static bool IsAbsent(const T& value) {
    if constexpr (std::is_pointer_v<T>)
      return value == nullptr;
    else if constexpr (std::is_same_v<T, std::any>)
      return !value.has_value();
    else if constexpr (AdmitsAbsence<T>::value)
      return !static_cast<bool>(value);
    else
      return false;
  }

  // The value as a T when it holds one (a text type also accepts C strings
  // and string views); nothing otherwise.
  template <class T>
  static std::optional<T> As(const std::any& value) {
    if constexpr (std::is_same_v<T, std::any>) {
      return value;
    } else {
      if (const T* typed = std::any_cast<T>(&value)) return *typed;
      if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text ? *text : "");
        if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
      }
      return std::nullopt;
    }
  }

  template <class T>
  static std::vector<std::any> ListOf(const std::vector<T>& items) {
    return std::vector<std::any>(items.begin(), items.end());
  }

  // A value as it appears in a failure message.
  template <class T>
  static std::string DisplayText(const T& value) {
    if constexpr (fmt::is_formattable<T>::value)
      return fmt::format("{}", value);
    else
      return TypeNames::Of<T>();
  }
};

}  // namespace QuarnLib::Toolkit
