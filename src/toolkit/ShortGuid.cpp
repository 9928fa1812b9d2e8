#include "toolkit/ShortGuid.h"

#include <algorithm>
#include <utility>

#include "toolkit/Base64.h"
#include "toolkit/ToolkitExceptions.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {

ShortGuid::ShortGuid(std::string text) : guid_(Decode(text)), value_(std::move(text)) {}

ShortGuid::ShortGuid(const Toolkit::Guid& guid) : guid_(guid), value_(Encode(guid)) {}

const ShortGuid& ShortGuid::Empty() {
  static const ShortGuid empty{Toolkit::Guid()};
  return empty;
}

ShortGuid ShortGuid::NewGuid() { return ShortGuid(Toolkit::Guid::NewGuid()); }

void ShortGuid::SetGuid(const Toolkit::Guid& guid) {
  if (guid == guid_) return;
  value_ = Encode(guid);
  guid_ = guid;
}

void ShortGuid::SetValue(std::string text) {
  if (text == value_) return;
  guid_ = Decode(text);
  value_ = std::move(text);
}

std::string ShortGuid::Encode(const Toolkit::Guid& guid) {
  std::string text = Base64::Encode(guid.ToByteArray());
  std::replace(text.begin(), text.end(), '+', PlusReplacement);
  std::replace(text.begin(), text.end(), '/', SlashReplacement);
  text.resize(TextLength);
  return text;
}

std::string ShortGuid::Encode(std::string_view guidText) { return Encode(Toolkit::Guid::Parse(guidText)); }

Toolkit::Guid ShortGuid::Decode(std::string_view text) {
  std::string base64(text);
  std::replace(base64.begin(), base64.end(), PlusReplacement, '+');
  std::replace(base64.begin(), base64.end(), SlashReplacement, '/');
  base64 += "==";
  const Bytes bytes = Base64::Decode(base64);
  Toolkit::Guid::ByteArray guidBytes{};
  if (bytes.size() != guidBytes.size())
    throw ArgumentException("A short identifier must hold exactly sixteen bytes.", "text");
  std::copy(bytes.begin(), bytes.end(), guidBytes.begin());
  return Toolkit::Guid(guidBytes);
}

bool ShortGuid::Equals(const std::any& other) const {
  if (const auto* id = std::any_cast<ShortGuid>(&other)) return id->guid_ == guid_;
  if (const auto* guid = std::any_cast<Toolkit::Guid>(&other)) return *guid == guid_;
  if (const std::optional<std::string> text = UntypedValue::As<std::string>(other)) return Decode(*text) == guid_;
  return false;
}

}  // namespace QuarnLib::Toolkit
