// Record descriptors: each record lists its members once, in declared order,
// with name, kind, getter and setter. That one list drives JSON, the SQLite
// mapper, form binding by member name and setting members by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"

namespace Platform {

class RecordDescriptor;

// Base of every described record.
class Record : public Object {
 public:
  virtual const RecordDescriptor& Descriptor() const = 0;
};

enum class MemberKind { Int32, Int64, Bool, Double, Text, DateTime, Bytes, Value, List, Record };

struct MemberInfo {
  std::string Name;
  MemberKind Kind = MemberKind::Value;
  // Text members that may be absent (std::optional) and list members that may be null.
  bool Nullable = false;
  // App-only members (references, computed values) are never written to JSON or storage.
  bool Serialized = true;
  std::function<Value(const Record&)> Get;
  // Converts with checks: null into a number or bool gives 0 or false; a wrong
  // kind throws ArgumentError.
  std::function<void(Record&, const Value&)> Set;
};

class RecordDescriptor {
 public:
  RecordDescriptor(std::string typeName, std::function<std::shared_ptr<Record>()> create,
                   std::vector<MemberInfo> members);

  const std::string& TypeName() const { return typeName_; }
  const std::vector<MemberInfo>& Members() const { return members_; }
  std::shared_ptr<Record> Create() const { return create_(); }

  // Exact name match, or null.
  const MemberInfo* Find(const std::string& name) const;
  // ASCII case-insensitive match (what JSON readers use), or null.
  const MemberInfo* FindIgnoringCase(const std::string& name) const;

 private:
  std::string typeName_;
  std::function<std::shared_ptr<Record>()> create_;
  std::vector<MemberInfo> members_;
};

// Members by name: MemberNotFound for an unknown name, ArgumentError (with the
// member's name) for a value of the wrong kind.
Value GetMember(const Record& record, const std::string& name);
void SetMember(Record& record, const std::string& name, const Value& value);
bool HasMember(const Record& record, const std::string& name);

// JSON of a record: every serialised member in declared order, absent ones
// as null. Reading skips unknown members, refuses a name that differs from a
// member's only in letter case (RecordJsonNames.h), leaves missing ones and
// nulls in number or bool members at their defaults, and throws FormatError
// on a wrong JSON kind.
Value ToJson(const Record& record);
void FromJson(Record& record, const Value& json);
std::string ToJsonText(const Record& record);
void FromJsonText(Record& record, const std::string& text);

template <class R>
std::shared_ptr<R> ReadRecord(const Value& json) {
  auto record = std::make_shared<R>();
  FromJson(*record, json);
  return record;
}

// A deep copy through the descriptor (JSON round trip of serialised members).
template <class R>
std::shared_ptr<R> CopyRecord(const R& record) {
  return ReadRecord<R>(ToJson(record));
}

}  // namespace Platform
