// The allow-list of operations a bridge request may name. Nothing in the
// process is callable from a request unless deliberately registered here;
// it is kept apart from the application's type registry on purpose.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace Platform {

class BridgeOperationRegistry {
 public:
  using Operation = std::function<Value(const std::vector<Value>& arguments)>;

  static BridgeOperationRegistry& Default();

  // arity < 0 accepts any number of arguments. A duplicate is an error.
  void Register(const std::string& typeName, const std::string& methodName, int arity, Operation op);
  void Unregister(const std::string& typeName, const std::string& methodName);
  bool Has(const std::string& typeName, const std::string& methodName) const;

  // MemberNotFound for an operation that is not registered, ArgumentError for
  // a wrong number of arguments.
  Value Invoke(const std::string& typeName, const std::string& methodName, const std::vector<Value>& arguments) const;

  void Clear();

 private:
  struct Entry {
    int Arity;
    Operation Op;
  };
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Entry> operations_;
};

}  // namespace Platform
