// The allow-list of operations a bridge request may name. Nothing in the
// process is callable from a request unless deliberately registered here;
// it is kept apart from the application's type registry on purpose.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Object.h"
#include "platform/Value.h"

namespace Platform {

// What an operation answers: a plain value, or an object that only a query
// knows how to page (a result table, a set of tables, a result with a
// message). A null Instance means Plain holds the answer.
struct OperationResult {
  Value Plain;
  std::shared_ptr<Object> Instance;
};

class BridgeOperationRegistry {
 public:
  using Operation = std::function<Value(const std::vector<Value>& arguments)>;
  using ObjectOperation = std::function<std::shared_ptr<Object>(const std::vector<Value>& arguments)>;

  static BridgeOperationRegistry& Default();

  // arity < 0 accepts any number of arguments. A duplicate is an error.
  void Register(const std::string& typeName, const std::string& methodName, int arity, Operation op);
  void RegisterObject(const std::string& typeName, const std::string& methodName, int arity, ObjectOperation op);
  void Unregister(const std::string& typeName, const std::string& methodName);
  bool Has(const std::string& typeName, const std::string& methodName) const;
  // Whether any operation is registered under the type name.
  bool HasType(const std::string& typeName) const;

  // MemberNotFound for an operation that is not registered, ArgumentError for
  // a wrong number of arguments. Invoke answers plain values only: an
  // operation that answers an object is an InvalidCast there.
  Value Invoke(const std::string& typeName, const std::string& methodName, const std::vector<Value>& arguments) const;
  OperationResult Call(const std::string& typeName, const std::string& methodName,
                       const std::vector<Value>& arguments) const;

  void Clear();

 private:
  struct Entry {
    int Arity;
    Operation Op;
    ObjectOperation ObjectOp;
  };
  void Add(const std::string& typeName, const std::string& methodName, Entry entry);

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Entry> operations_;
};

}  // namespace Platform
