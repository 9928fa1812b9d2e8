/*
 * Keeps a table of callable operations keyed by type and method name, and runs them with checked
 * arguments. Both Register functions go through Add, and Invoke goes through Call, so the
 * duplicate and arity rules each live in one place. One mutex guards the table and is held only
 * for table access, not while an operation runs.
 */
#include "platform/BridgeOperationRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/Errors.h"

namespace Platform {

BridgeOperationRegistry& BridgeOperationRegistry::Default() {
  static BridgeOperationRegistry registry;
  return registry;
}

void BridgeOperationRegistry::Add(const std::string& typeName, const std::string& methodName, Entry entry) {
  std::lock_guard lock(mutex_);
  auto key = std::make_pair(typeName, methodName);
  if (operations_.count(key)) throw ArgumentError("bridge operation already registered: " + typeName + "." + methodName);
  operations_[key] = std::move(entry);
}

void BridgeOperationRegistry::Register(const std::string& typeName, const std::string& methodName, int arity,
                                       Operation op) {
  // Exactly one of the two function slots is meant to be filled; Call picks by whether ObjectOp is
  // set.
  Add(typeName, methodName, Entry{arity, std::move(op), nullptr});
}

void BridgeOperationRegistry::RegisterObject(const std::string& typeName, const std::string& methodName, int arity,
                                             ObjectOperation op) {
  Add(typeName, methodName, Entry{arity, nullptr, std::move(op)});
}

void BridgeOperationRegistry::Unregister(const std::string& typeName, const std::string& methodName) {
  std::lock_guard lock(mutex_);
  operations_.erase({typeName, methodName});
}

bool BridgeOperationRegistry::Has(const std::string& typeName, const std::string& methodName) const {
  std::lock_guard lock(mutex_);
  return operations_.count({typeName, methodName}) != 0;
}

bool BridgeOperationRegistry::HasType(const std::string& typeName) const {
  std::lock_guard lock(mutex_);
  // Keys sort by type, then method, and the empty method name sorts first, so this finds the
  // type's first entry if there is one. With only {"A","x"} and {"C","y"} stored, asking for "B"
  // lands on "C", and the name comparison answers false.
  auto it = operations_.lower_bound({typeName, std::string()});
  return it != operations_.end() && it->first.first == typeName;
}

OperationResult BridgeOperationRegistry::Call(const std::string& typeName, const std::string& methodName,
                                              const std::vector<Value>& arguments) const {
  Entry entry;
  {
    std::lock_guard lock(mutex_);
    auto it = operations_.find({typeName, methodName});
    if (it == operations_.end()) throw MemberNotFound("unknown operation " + typeName + "." + methodName);
    // The entry is copied so the operation runs after the lock is released. It may then call the
    // registry itself without deadlock, and an Unregister meanwhile cannot destroy the function
    // being run.
    entry = it->second;
  }
  // The sign is tested first, because a negative arity cast to size_t would become a huge count
  // and match nothing.
  if (entry.Arity >= 0 && static_cast<size_t>(entry.Arity) != arguments.size())
    throw ArgumentError(typeName + "." + methodName + " takes " + std::to_string(entry.Arity) + " arguments, got " +
                        std::to_string(arguments.size()));
  OperationResult result;
  if (entry.ObjectOp) result.Instance = entry.ObjectOp(arguments);
  else result.Plain = entry.Op(arguments);
  return result;
}

Value BridgeOperationRegistry::Invoke(const std::string& typeName, const std::string& methodName,
                                      const std::vector<Value>& arguments) const {
  auto result = Call(typeName, methodName, arguments);
  // The operation has already run here, so its effects stand even though the caller gets an
  // exception.
  if (result.Instance) throw InvalidCast(typeName + "." + methodName + " answers an object, not a value");
  return result.Plain;
}

void BridgeOperationRegistry::Clear() {
  std::lock_guard lock(mutex_);
  operations_.clear();
}

}  // namespace Platform
