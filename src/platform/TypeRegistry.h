// The types that can be named: the stand-in for looking classes and methods
// up by name in the running code. Each area registers its own types in one
// explicit function called at start-up and in test set-up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"

namespace Platform {

class RecordDescriptor;

class TypeEntry {
 public:
  using Factory = std::function<std::shared_ptr<Object>()>;
  using OwnerFactory = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>& owner)>;
  using ArgumentFactory = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>& argument)>;
  using Method = std::function<Value(Object& self, const std::vector<Value>& arguments)>;
  using StaticOperation = std::function<Value(const std::vector<Value>& arguments)>;
  // A handler that takes the object that fired it (a toolbar button, a menu
  // entry), as a selector called with its sender does.
  using SenderMethod = std::function<void(Object& self, const std::shared_ptr<Object>& sender)>;
  // Sets an outlet (a view or constraint the nib builder made) by name.
  using OutletSetter = std::function<void(Object& self, const std::shared_ptr<Object>& value)>;

  const std::string& Name() const { return name_; }
  const TypeEntry* Base() const { return base_; }

  // Fluent set-up, used by the registration functions.
  TypeEntry& WithFactory(Factory f) { factory_ = std::move(f); return *this; }
  TypeEntry& WithOwnerFactory(OwnerFactory f) { ownerFactory_ = std::move(f); return *this; }
  TypeEntry& WithArgumentFactory(ArgumentFactory f) { argumentFactory_ = std::move(f); return *this; }
  TypeEntry& WithMethod(const std::string& name, int arity, Method m);
  TypeEntry& WithSenderMethod(const std::string& name, SenderMethod m);
  TypeEntry& WithStatic(const std::string& name, StaticOperation op);
  TypeEntry& WithRecord(const RecordDescriptor* descriptor) { record_ = descriptor; return *this; }
  TypeEntry& WithOutlet(const std::string& name, OutletSetter setter);

  // Walks the base links: true for this entry and every base.
  bool IsA(const TypeEntry& base) const;
  // The most derived method of that name, or null.
  const std::pair<int, Method>* FindMethod(const std::string& name) const;
  // The most derived sender method of that name, or null.
  const SenderMethod* FindSenderMethod(const std::string& name) const;
  const StaticOperation* FindStatic(const std::string& name) const;
  // The most derived outlet of that name, or null.
  const OutletSetter* FindOutlet(const std::string& name) const;
  const RecordDescriptor* Record() const;

 private:
  friend class TypeRegistry;
  TypeEntry(std::string name, const TypeEntry* base) : name_(std::move(name)), base_(base) {}

  std::string name_;
  const TypeEntry* base_;
  Factory factory_;
  OwnerFactory ownerFactory_;
  ArgumentFactory argumentFactory_;
  std::map<std::string, std::pair<int, Method>> methods_;
  std::map<std::string, SenderMethod> senderMethods_;
  std::map<std::string, StaticOperation> statics_;
  std::map<std::string, OutletSetter> outlets_;
  const RecordDescriptor* record_ = nullptr;
};

class TypeRegistry {
 public:
  // The application's registry (screens, models, adapters, ...).
  static TypeRegistry& App();

  // Registers T under `name` (a duplicate name is an error) with an optional
  // base entry name. Returns the entry for further set-up.
  template <class T>
  TypeEntry& Register(const std::string& name, const std::string& baseName = {}) {
    return Add(name, baseName, std::type_index(typeid(T)));
  }

  bool Has(const std::string& name) const;
  const TypeEntry& Get(const std::string& name) const;  // TypeNotFound
  const TypeEntry* TypeOf(const Object& object) const;  // exact entry, or null

  // Test seam: wherever `name` is created, the type registered as `standIn`
  // is created instead. A stand-in keeps its own name: Has(name) stays
  // false, so it never makes a missing type look registered.
  void SubstituteForTest(const std::string& name, const std::string& standIn);
  // True when creating `name` finds a type: registered, or stood in for.
  bool CanCreate(const std::string& name) const;

  // Creation by name (or its stand-in's): TypeNotFound for an unknown name,
  // MissingConstructor when the type lacks that factory.
  std::shared_ptr<Object> Create(const std::string& name) const;
  std::shared_ptr<Object> CreateWithOwner(const std::string& name, const std::shared_ptr<Object>& owner) const;
  std::shared_ptr<Object> CreateWithArgument(const std::string& name, const std::shared_ptr<Object>& argument) const;

  // Static operations by type and method name.
  Value InvokeStatic(const std::string& typeName, const std::string& method, const std::vector<Value>& arguments) const;

  // Instance methods of a registered object, looked up through its base
  // entries. HasMethod also finds sender methods; Invoke refuses them (their
  // sender cannot travel as a value): call them with InvokeWithSender.
  bool HasMethod(const Object& object, const std::string& method) const;
  Value Invoke(Object& object, const std::string& method, const std::vector<Value>& arguments) const;
  // Calls a sender method with the object that fired it (null: none).
  void InvokeWithSender(Object& object, const std::string& method, const std::shared_ptr<Object>& sender) const;
  // Sets an outlet of a registered object: TypeNotFound for an unregistered
  // type, MemberNotFound when it has no outlet of that name.
  void SetOutlet(Object& object, const std::string& outlet, const std::shared_ptr<Object>& value) const;

  // Drops every entry and stand-in (test set-up).
  void Clear();

 private:
  TypeEntry& Add(const std::string& name, const std::string& baseName, std::type_index type);
  // The entry created for `name`: its stand-in's when it has one.
  const TypeEntry& ForCreation(const std::string& name) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<TypeEntry>> byName_;
  std::map<std::type_index, TypeEntry*> byType_;
  std::map<std::string, std::string> standIns_;
};

}  // namespace Platform
