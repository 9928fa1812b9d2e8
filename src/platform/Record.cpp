/*
 * Reads and writes records through their descriptors, so no code here knows a concrete record
 * type. Access by name finds a member and calls its getter or setter, while the JSON functions
 * walk the member list or the incoming keys and use the same pair. Failures are rethrown with the
 * type and member name, keeping the original error nested. The text functions only add dumping and
 * parsing around the value functions.
 */
#include "platform/Record.h"
#include "platform/RecordJsonNames.h"

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/ValueConvert.h"

namespace Platform {

RecordDescriptor::RecordDescriptor(std::string typeName, std::function<std::shared_ptr<Record>()> create,
                                   std::vector<MemberInfo> members)
    : typeName_(std::move(typeName)), create_(std::move(create)), members_(std::move(members)) {}

const MemberInfo* RecordDescriptor::Find(const std::string& name) const {
  for (const auto& m : members_)
    if (m.Name == name) return &m;
  return nullptr;
}

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only: 'O' (79) becomes 111, the code of 'o', so "HOST" equals "Host".
    // Taking unsigned char keeps bytes above 127 positive, and they must match exactly.
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsScalarWithDefault(MemberKind kind) {
  return kind == MemberKind::Int32 || kind == MemberKind::Int64 || kind == MemberKind::Bool ||
         kind == MemberKind::Double;
}
}  // namespace

const MemberInfo* RecordDescriptor::FindIgnoringCase(const std::string& name) const {
  if (auto* exact = Find(name)) return exact;
  for (const auto& m : members_)
    if (EqualsIgnoringCase(m.Name, name)) return &m;
  return nullptr;
}

const MemberInfo* FindJsonMember(const RecordDescriptor& descriptor, std::string_view name) {
  const MemberInfo* variant = nullptr;
  for (const auto& m : descriptor.Members()) {
    if (m.Name == name) return &m;
    // Only remembered, because an exact match may still follow: with members "ID" and "Id", the
    // key "Id" passes the first and returns the second.
    if (!variant && EqualsIgnoringCase(m.Name, name)) variant = &m;
  }
  if (variant) RefuseCaseVariant(descriptor.TypeName(), name, variant->Name);
  return nullptr;
}

// Throws only for a pure case difference; equal names and entirely different names pass silently.
void RefuseCaseVariant(const std::string& typeName, std::string_view name, std::string_view expected) {
  if (name != expected && EqualsIgnoringCase(name, expected))
    throw FormatError(typeName + ": the member \"" + std::string(name) + "\" differs from \"" + std::string(expected) +
                      "\" only in letter case");
}

static const MemberInfo& Require(const Record& record, const std::string& name) {
  const auto* m = record.Descriptor().Find(name);
  if (!m) throw MemberNotFound(record.Descriptor().TypeName() + " has no member " + name);
  return *m;
}

Value GetMember(const Record& record, const std::string& name) { return Require(record, name).Get(record); }

void SetMember(Record& record, const std::string& name, const Value& value) {
  const auto& m = Require(record, name);
  try {
    m.Set(record, value);
  } catch (const ArgumentError&) {
    ThrowNested(ArgumentError("cannot set " + record.Descriptor().TypeName() + "." + name));
  }
}

bool HasMember(const Record& record, const std::string& name) {
  return record.Descriptor().Find(name) != nullptr;
}

Value ToJson(const Record& record) {
  Value out = Value::object();
  for (const auto& m : record.Descriptor().Members())
    if (m.Serialized) out[m.Name] = m.Get(record);
  return out;
}

void FromJson(Record& record, const Value& json) {
  const auto& descriptor = record.Descriptor();
  if (!json.is_object())
    throw FormatError(descriptor.TypeName() + ": expected a JSON object, got " + KindName(json));
  for (const auto& [key, value] : json.items()) {
    const auto* m = FindJsonMember(descriptor, key);
    // Unknown keys and app-only members are ignored, but a key in the wrong letter case has
    // already thrown inside FindJsonMember.
    if (!m || !m->Serialized) continue;
    // Skipping the setter keeps the member's present value, whereas SetMember with null would
    // write 0 or false. Null for other kinds goes on to the setter.
    if (value.is_null() && IsScalarWithDefault(m->Kind)) continue;
    try {
      m->Set(record, value);
    } catch (const std::exception&) {
      // For nested records the inner error is already a FormatError, so the chain names the path
      // from the outer member to the inner one. Members set before the failure keep their new
      // values.
      ThrowNested(FormatError(descriptor.TypeName() + "." + m->Name + ": wrong JSON kind"));
    }
  }
}

std::string ToJsonText(const Record& record) {
  auto json = ToJson(record);
  try {
    // The JSON library checks UTF-8 when dumping, not when a string is stored, so bad text first
    // shows up here.
    return json.dump();
  } catch (const nlohmann::json::exception&) {
    ThrowNested(FormatError(record.Descriptor().TypeName() + ": a text member is not valid UTF-8"));
  }
}

void FromJsonText(Record& record, const std::string& text) {
  Value json;
  try {
    json = Value::parse(text);
  } catch (const std::exception&) {
    ThrowNested(FormatError(record.Descriptor().TypeName() + ": the text is not valid JSON"));
  }
  // Outside the try block, so a wrong member kind is not reported as invalid JSON text.
  FromJson(record, json);
}

}  // namespace Platform
