/*
 * Maps names to C++ types and their callable members. Registration functions add an entry, base
 * first, then fill it with factories, methods and outlets; later calls find the entry by name for
 * creation and static operations, or by the object's own C++ type for instance members. Member
 * lookup follows the base links from the most derived entry upwards. The mutex guards the
 * registry's maps but not the contents of an entry, so an entry should be filled before other
 * threads use it.
 */
#include "platform/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/Errors.h"

namespace Platform {

// Registering the same name again on this entry replaces the earlier method. A negative arity
// makes Invoke accept any number of arguments.
TypeEntry& TypeEntry::WithMethod(const std::string& name, int arity, Method m) {
  methods_[name] = {arity, std::move(m)};
  return *this;
}

// Kept apart from the plain methods so that Invoke can recognise a sender method and refuse it.
TypeEntry& TypeEntry::WithSenderMethod(const std::string& name, SenderMethod m) {
  senderMethods_[name] = std::move(m);
  return *this;
}

TypeEntry& TypeEntry::WithStatic(const std::string& name, StaticOperation op) {
  statics_[name] = std::move(op);
  return *this;
}

TypeEntry& TypeEntry::WithOutlet(const std::string& name, OutletSetter setter) {
  outlets_[name] = std::move(setter);
  return *this;
}

const TypeEntry::OutletSetter* TypeEntry::FindOutlet(const std::string& name) const {
  for (const TypeEntry* e = this; e; e = e->base_) {
    auto it = e->outlets_.find(name);
    if (it != e->outlets_.end()) return &it->second;
  }
  return nullptr;
}

// Compares addresses, not names, which works because each entry exists once in its registry.
bool TypeEntry::IsA(const TypeEntry& base) const {
  for (const TypeEntry* e = this; e; e = e->base_)
    if (e == &base) return true;
  return false;
}

const std::pair<int, TypeEntry::Method>* TypeEntry::FindMethod(const std::string& name) const {
  for (const TypeEntry* e = this; e; e = e->base_) {
    auto it = e->methods_.find(name);
    if (it != e->methods_.end()) return &it->second;
  }
  return nullptr;
}

const TypeEntry::SenderMethod* TypeEntry::FindSenderMethod(const std::string& name) const {
  for (const TypeEntry* e = this; e; e = e->base_) {
    auto it = e->senderMethods_.find(name);
    if (it != e->senderMethods_.end()) return &it->second;
  }
  return nullptr;
}

// Looks in this entry alone: unlike methods and outlets, static operations are not inherited.
const TypeEntry::StaticOperation* TypeEntry::FindStatic(const std::string& name) const {
  auto it = statics_.find(name);
  return it == statics_.end() ? nullptr : &it->second;
}

// The nearest record descriptor on the way up, so a type without one uses its base's.
const RecordDescriptor* TypeEntry::Record() const {
  for (const TypeEntry* e = this; e; e = e->base_)
    if (e->record_) return e->record_;
  return nullptr;
}

TypeRegistry& TypeRegistry::App() {
  static TypeRegistry registry;
  return registry;
}

// Both checks throw before anything is stored, so a failed registration leaves the maps unchanged.
// The base must already be registered because the entry keeps a direct pointer to it.
TypeEntry& TypeRegistry::Add(const std::string& name, const std::string& baseName, std::type_index type) {
  std::lock_guard lock(mutex_);
  if (byName_.count(name)) throw ArgumentError("type already registered: " + name);
  const TypeEntry* base = nullptr;
  if (!baseName.empty()) {
    auto it = byName_.find(baseName);
    if (it == byName_.end()) throw TypeNotFound("base type not registered: " + baseName);
    base = it->second.get();
  }
  // The constructor is private to TypeEntry and its friend, so std::make_unique could not call it.
  auto entry = std::unique_ptr<TypeEntry>(new TypeEntry(name, base));
  auto* raw = entry.get();
  byName_[name] = std::move(entry);
  // A C++ type registered as "A" and then "B" can be created by either name, but TypeOf answers
  // the entry of "A", since emplace keeps the existing key. Members added only to "B" are not
  // found on its objects.
  byType_.emplace(type, raw);  // the first name given to a C++ type is its identity
  return *raw;
}

bool TypeRegistry::Has(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return byName_.count(name) != 0;
}

// The reference outlives the lock: entries are held by pointer and stay in place as the map grows,
// until Clear destroys them.
const TypeEntry& TypeRegistry::Get(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = byName_.find(name);
  if (it == byName_.end()) throw TypeNotFound("no type named " + name);
  return *it->second;
}

// Matches the exact type. An object of an unregistered subclass gives null even when its base
// class is registered.
const TypeEntry* TypeRegistry::TypeOf(const Object& object) const {
  std::lock_guard lock(mutex_);
  auto it = byType_.find(std::type_index(typeid(object)));
  return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::SubstituteForTest(const std::string& name, const std::string& standIn) {
  std::lock_guard lock(mutex_);
  standIns_[name] = standIn;
}

bool TypeRegistry::CanCreate(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto standIn = standIns_.find(name);
  return byName_.count(standIn == standIns_.end() ? name : standIn->second) != 0;
}

// Follows one substitution only: with A replaced by B and B by C, creating A gives B.
const TypeEntry& TypeRegistry::ForCreation(const std::string& name) const {
  std::string created = name;
  {
    // The lock must end with this block, because Get locks the same mutex and std::mutex is not
    // recursive.
    std::lock_guard lock(mutex_);
    if (auto standIn = standIns_.find(name); standIn != standIns_.end()) created = standIn->second;
  }
  return Get(created);
}

std::shared_ptr<Object> TypeRegistry::Create(const std::string& name) const {
  const auto& e = ForCreation(name);
  if (!e.factory_) throw MissingConstructor(name + " cannot be created without arguments");
  return e.factory_();
}

std::shared_ptr<Object> TypeRegistry::CreateWithOwner(const std::string& name,
                                                      const std::shared_ptr<Object>& owner) const {
  const auto& e = ForCreation(name);
  if (!e.ownerFactory_) throw MissingConstructor(name + " cannot be created with an owner");
  return e.ownerFactory_(owner);
}

std::shared_ptr<Object> TypeRegistry::CreateWithArgument(const std::string& name,
                                                         const std::shared_ptr<Object>& argument) const {
  const auto& e = ForCreation(name);
  if (!e.argumentFactory_) throw MissingConstructor(name + " cannot be created with an argument");
  return e.argumentFactory_(argument);
}

// The argument count is not checked here, unlike in Invoke; the operation receives the list as it
// is.
Value TypeRegistry::InvokeStatic(const std::string& typeName, const std::string& method,
                                 const std::vector<Value>& arguments) const {
  const auto* op = Get(typeName).FindStatic(method);
  if (!op) throw MemberNotFound(typeName + " has no operation " + method);
  return (*op)(arguments);
}

// An object of an unregistered type answers false, where Invoke would throw TypeNotFound.
bool TypeRegistry::HasMethod(const Object& object, const std::string& method) const {
  const auto* entry = TypeOf(object);
  return entry && (entry->FindMethod(method) != nullptr || entry->FindSenderMethod(method) != nullptr);
}

Value TypeRegistry::Invoke(Object& object, const std::string& method, const std::vector<Value>& arguments) const {
  const auto* entry = TypeOf(object);
  if (!entry) throw TypeNotFound(std::string("object of unregistered type ") + typeid(object).name());
  const auto* m = entry->FindMethod(method);
  // Reached only when no plain method has the name anywhere up the base chain. A plain method
  // therefore wins over a sender method of the same name, even one on a more derived entry.
  if (!m && entry->FindSenderMethod(method))
    throw ArgumentError(entry->Name() + "." + method + " takes the object that fired it; call it with its sender");
  if (!m) throw MemberNotFound(entry->Name() + " has no method " + method);
  // The sign is tested before the cast, since a negative arity would turn into a huge size_t.
  // Arity 2 with three arguments throws; arity -1 takes them.
  if (m->first >= 0 && static_cast<size_t>(m->first) != arguments.size())
    throw ArgumentError(entry->Name() + "." + method + " takes " + std::to_string(m->first) + " arguments, got " +
                        std::to_string(arguments.size()));
  return m->second(object, arguments);
}

// Finds sender methods only; a plain method of that name still ends in MemberNotFound.
void TypeRegistry::InvokeWithSender(Object& object, const std::string& method,
                                    const std::shared_ptr<Object>& sender) const {
  const auto* entry = TypeOf(object);
  if (!entry) throw TypeNotFound(std::string("object of unregistered type ") + typeid(object).name());
  const auto* m = entry->FindSenderMethod(method);
  if (!m) throw MemberNotFound(entry->Name() + " has no handler " + method);
  (*m)(object, sender);
}

void TypeRegistry::SetOutlet(Object& object, const std::string& outlet, const std::shared_ptr<Object>& value) const {
  const auto* entry = TypeOf(object);
  if (!entry) throw TypeNotFound(std::string("object of unregistered type ") + typeid(object).name());
  const auto* setter = entry->FindOutlet(outlet);
  if (!setter) throw MemberNotFound(entry->Name() + " has no outlet " + outlet);
  (*setter)(object, value);
}

// Ends the life of every entry, so references from Get or Register and pointers from TypeOf must
// not be used afterwards. byType_ only borrows the entries that byName_ owns.
void TypeRegistry::Clear() {
  std::lock_guard lock(mutex_);
  byType_.clear();
  byName_.clear();
  standIns_.clear();
}

}  // namespace Platform
