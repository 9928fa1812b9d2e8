// Builds a RecordDescriptor from member pointers. Include it only in the .cpp
// that defines a record's Descriptor(): it pulls in the full JSON header.
//
//   const RecordDescriptor& BridgeProfile::Descriptor() const {
//     static const RecordDescriptor d = RecordBuilder<BridgeProfile>("BridgeProfile")
//         .Int32("Id", &BridgeProfile::Id)
//         .Text("Host", &BridgeProfile::Host)
//         .Build();
//     return d;
//   }
#pragma once

#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/CompactText.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "platform/ValueConvert.h"

namespace Platform {

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(std::string typeName) : typeName_(std::move(typeName)) {}

  RecordBuilder& Int32(const char* name, int32_t R::*field) {
    return Add(name, MemberKind::Int32, false, [field](const R& r) { return Value(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToInt32(v); });
  }
  RecordBuilder& Int64(const char* name, int64_t R::*field) {
    return Add(name, MemberKind::Int64, false, [field](const R& r) { return Value(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToInt64(v); });
  }
  RecordBuilder& Bool(const char* name, bool R::*field) {
    return Add(name, MemberKind::Bool, false, [field](const R& r) { return Value(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToBool(v); });
  }
  RecordBuilder& Double(const char* name, double R::*field) {
    return Add(name, MemberKind::Double, false, [field](const R& r) { return Value(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToDouble(v); });
  }
  RecordBuilder& Text(const char* name, std::string R::*field) {
    return Add(name, MemberKind::Text, false, [field](const R& r) { return Value(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToText(v); });
  }
  RecordBuilder& OptionalText(const char* name, std::optional<std::string> R::*field) {
    return Add(name, MemberKind::Text, true,
               [field](const R& r) { return FromOptionalText(r.*field); },
               [field](R& r, const Value& v) { r.*field = ToOptionalText(v); });
  }
  RecordBuilder& OptionalText(const char* name, CompactText R::*field) {
    return Add(name, MemberKind::Text, true,
               [field](const R& r) { return r.*field ? Value(*(r.*field)) : Value(nullptr); },
               [field](R& r, const Value& v) { r.*field = ToOptionalText(v); });
  }
  // A dynamic value member (answer data, cell values, object-typed members).
  RecordBuilder& Dynamic(const char* name, Value R::*field) {
    return Add(name, MemberKind::Value, true, [field](const R& r) { return r.*field; },
               [field](R& r, const Value& v) { r.*field = v; });
  }
  // The members of a base record first, in its declared order: a derived
  // record's descriptor starts with this, so the base list is written once.
  template <class B>
  RecordBuilder& Inherit(const RecordDescriptor& base) {
    static_assert(std::is_base_of_v<B, R>, "Inherit takes the descriptor of a base record");
    for (const auto& m : base.Members()) members_.push_back(m);
    return *this;
  }
  // A list of dynamic values that may be absent (written as null).
  RecordBuilder& OptionalValueList(const char* name, std::optional<std::vector<Value>> R::*field) {
    return Add(name, MemberKind::List, true,
               [field](const R& r) {
                 if (!(r.*field)) return Value(nullptr);
                 Value out = Value::array();
                 for (const auto& e : *(r.*field)) out.push_back(e);
                 return out;
               },
               [field](R& r, const Value& v) {
                 if (v.is_null()) r.*field = std::nullopt;
                 else r.*field = std::vector<Value>(CheckList(v).begin(), CheckList(v).end());
               });
  }
  // A record held by shared pointer: a nested object, or null. Reading makes a
  // new record (a copy, never a reference into other data).
  template <class E>
  RecordBuilder& SharedRecord(const char* name, std::shared_ptr<E> R::*field) {
    return Add(name, MemberKind::Record, true,
               [field](const R& r) { return r.*field ? ToJson(*(r.*field)) : Value(nullptr); },
               [field](R& r, const Value& v) {
                 if (v.is_null()) r.*field = nullptr;
                 else if (v.is_object()) r.*field = ReadRecord<E>(v);
                 else throw ArgumentError("expected object, got " + KindName(v));
               });
  }
  // A list of records held by value.
  template <class E>
  RecordBuilder& List(const char* name, std::vector<E> R::*field) {
    return Add(name, MemberKind::List, false,
               [field](const R& r) { return ListToJson(r.*field); },
               [field](R& r, const Value& v) { r.*field = ListFromJson<E>(v); });
  }
  // A list of records that may be absent (written as null).
  template <class E>
  RecordBuilder& OptionalList(const char* name, std::optional<std::vector<E>> R::*field) {
    return Add(name, MemberKind::List, true,
               [field](const R& r) { return r.*field ? ListToJson(*(r.*field)) : Value(nullptr); },
               [field](R& r, const Value& v) {
                 if (v.is_null()) r.*field = std::nullopt;
                 else r.*field = ListFromJson<E>(v);
               });
  }
  // A list of shared records.
  template <class E>
  RecordBuilder& SharedList(const char* name, std::vector<std::shared_ptr<E>> R::*field) {
    return Add(name, MemberKind::List, false,
               [field](const R& r) {
                 Value out = Value::array();
                 for (const auto& e : r.*field) out.push_back(e ? ToJson(*e) : Value(nullptr));
                 return out;
               },
               [field](R& r, const Value& v) {
                 std::vector<std::shared_ptr<E>> items;
                 for (const auto& e : CheckList(v)) items.push_back(e.is_null() ? nullptr : ReadRecord<E>(e));
                 r.*field = std::move(items);
               });
  }
  // Anything else: the caller supplies the conversions.
  RecordBuilder& Custom(const char* name, MemberKind kind, bool nullable,
                        std::function<Value(const R&)> get, std::function<void(R&, const Value&)> set) {
    return Add(name, kind, nullable, std::move(get), std::move(set));
  }
  // Marks the member added last as app-only: never written to JSON or storage.
  RecordBuilder& AppOnly() {
    members_.back().Serialized = false;
    return *this;
  }

  RecordDescriptor Build() {
    return RecordDescriptor(typeName_, [] { return std::make_shared<R>(); }, std::move(members_));
  }

 private:
  RecordBuilder& Add(const char* name, MemberKind kind, bool nullable, std::function<Value(const R&)> get,
                     std::function<void(R&, const Value&)> set) {
    MemberInfo m;
    m.Name = name;
    m.Kind = kind;
    m.Nullable = nullable;
    m.Get = [get = std::move(get)](const Record& r) { return get(static_cast<const R&>(r)); };
    m.Set = [set = std::move(set)](Record& r, const Value& v) { set(static_cast<R&>(r), v); };
    members_.push_back(std::move(m));
    return *this;
  }

  static const Value& CheckList(const Value& v) {
    static const Value empty = Value::array();
    if (v.is_null()) return empty;
    if (!v.is_array()) throw ArgumentError("expected list, got " + KindName(v));
    return v;
  }
  template <class E>
  static Value ListToJson(const std::vector<E>& items) {
    Value out = Value::array();
    for (const auto& e : items) out.push_back(ToJson(e));
    return out;
  }
  template <class E>
  static std::vector<E> ListFromJson(const Value& v) {
    std::vector<E> items;
    for (const auto& e : CheckList(v)) {
      E item;
      FromJson(item, e);
      items.push_back(std::move(item));
    }
    return items;
  }

  std::string typeName_;
  std::vector<MemberInfo> members_;
};

}  // namespace Platform
