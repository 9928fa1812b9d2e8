// Objects to JSON text and back: records through their descriptors, plain
// values (bool, integers, double, texts, dynamic values) as JSON scalars.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/Record.h"
#include "platform/Value.h"

namespace QuarnLib::Toolkit {

class TextSerializer {
 public:
  template <class T>
  static constexpr bool IsPlainValue =
      std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
      std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>> ||
      std::is_same_v<T, Platform::Value>;

  // FormatError for a text member that is not valid UTF-8.
  template <class T>
  static std::string Serialize(const T& object) {
    static_assert(std::is_base_of_v<Platform::Record, T> || IsPlainValue<T>, "not a record or plain value");
    if constexpr (std::is_base_of_v<Platform::Record, T>) return Platform::ToJsonText(object);
    else return DumpValue(ToValue(object));
  }

  // A new T: std::shared_ptr<T> for records (null for the text "null"), the
  // value itself otherwise. FormatError for text that is not JSON or a record
  // member of the wrong kind; InvalidCast when the value is not a T (also null
  // for a T that cannot be absent).
  template <class T>
  static auto Deserialize(const std::string& text) {
    static_assert(std::is_base_of_v<Platform::Record, T> || IsPlainValue<T>, "not a record or plain value");
    if constexpr (std::is_base_of_v<Platform::Record, T>) {
      Platform::Value json = ParseValue(text);
      return json.is_null() ? std::shared_ptr<T>() : Platform::ReadRecord<T>(json);
    } else {
      return FromValue<T>(ParseValue(text));
    }
  }

 private:
  static std::string DumpValue(const Platform::Value& value);
  static Platform::Value ParseValue(const std::string& text);

  template <class T>
  static Platform::Value ToValue(const T& value);
  template <class T>
  static T FromValue(const Platform::Value& value);
};

template <> Platform::Value TextSerializer::ToValue(const bool&);
template <> Platform::Value TextSerializer::ToValue(const int32_t&);
template <> Platform::Value TextSerializer::ToValue(const int64_t&);
template <> Platform::Value TextSerializer::ToValue(const double&);
template <> Platform::Value TextSerializer::ToValue(const std::string&);
template <> Platform::Value TextSerializer::ToValue(const std::optional<std::string>&);
template <> Platform::Value TextSerializer::ToValue(const Platform::Value&);

template <> bool TextSerializer::FromValue(const Platform::Value&);
template <> int32_t TextSerializer::FromValue(const Platform::Value&);
template <> int64_t TextSerializer::FromValue(const Platform::Value&);
template <> double TextSerializer::FromValue(const Platform::Value&);
template <> std::string TextSerializer::FromValue(const Platform::Value&);
template <> std::optional<std::string> TextSerializer::FromValue(const Platform::Value&);
template <> Platform::Value TextSerializer::FromValue(const Platform::Value&);

}  // namespace QuarnLib::Toolkit
