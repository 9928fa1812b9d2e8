// The keychain stand-in: named secret keys of random bytes, created on first
// use. Key bytes are never logged, rendered or put into exception texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

using KeyBytes = std::vector<std::uint8_t>;

// What a look at a stored key found, without creating or changing the key.
// NotAFile: something other than a regular file (a folder, a symbolic link)
// has the key's name; like a key of the wrong length it is never replaced.
enum class KeyCondition { Missing, Sound, WrongLength, NotAFile };

struct KeyCheck {
  KeyCondition Condition = KeyCondition::Missing;
  // The key file could be read by others and was set back to owner only.
  bool ModeRepaired = false;
};

class KeyStore {
 public:
  virtual ~KeyStore() = default;

  // The key of that name; a new one of `length` random bytes when none exists.
  // An existing key of another length is an InvalidOperation. Names are plain
  // file-name texts: letters, digits, '-', '_' and '.', not starting with '.'.
  virtual KeyBytes GetOrCreate(const std::string& name, std::size_t length) = 0;
  // The key of that name, or nothing when none exists (never creates one).
  // An existing key of another length is an InvalidOperation.
  virtual std::optional<KeyBytes> Find(const std::string& name, std::size_t length) = 0;
  // Whether the key is there and has the length asked for; a file backend
  // also narrows a key file that others could read to owner only.
  virtual KeyCheck Check(const std::string& name, std::size_t length) = 0;
  // Where the key lives, for messages that tell the user what to move aside.
  virtual std::string Location(const std::string& name) const = 0;
  // Forgets the key; nothing happens when there is none.
  virtual void Remove(const std::string& name) = 0;

  // The key store of the running application (the sandbox sets the file
  // backend at start-up, tests an in-memory one). InvalidOperation when none
  // is set.
  static std::shared_ptr<KeyStore> Current();
  // The current store, or null when none is set.
  static std::shared_ptr<KeyStore> CurrentOrNull();
  static void SetCurrent(std::shared_ptr<KeyStore> store);

 protected:
  // ArgumentError for a name that is not a plain file-name text.
  static void CheckName(const std::string& name);
  static KeyBytes RandomBytes(std::size_t length);
};

// Keys as files DATA/Library/Keys/NAME.key (mode 0600 in a 0700 folder),
// apart from the database in Documents. A new key is written to a private
// temporary file and linked into place, so a second process that races for
// the same name finds either no file or the whole key. A key file of the
// wrong length is reported, never replaced; one found readable by others is
// set back to 0600 when it is read.
class FileKeyStore : public KeyStore {
 public:
  explicit FileKeyStore(std::string dataRoot);

  KeyBytes GetOrCreate(const std::string& name, std::size_t length) override;
  std::optional<KeyBytes> Find(const std::string& name, std::size_t length) override;
  KeyCheck Check(const std::string& name, std::size_t length) override;
  std::string Location(const std::string& name) const override { return PathOf(name); }
  void Remove(const std::string& name) override;

  const std::string& KeyFolder() const { return folder_; }

 private:
  std::string PathOf(const std::string& name) const;
  void EnsureFolder() const;

  std::string folder_;
};

// Keys held in memory, for tests.
class MemoryKeyStore : public KeyStore {
 public:
  KeyBytes GetOrCreate(const std::string& name, std::size_t length) override;
  std::optional<KeyBytes> Find(const std::string& name, std::size_t length) override;
  KeyCheck Check(const std::string& name, std::size_t length) override;
  std::string Location(const std::string& name) const override { return "memory:" + name; }
  void Remove(const std::string& name) override;

 private:
  std::mutex mutex_;
  std::map<std::string, KeyBytes> keys_;
};

}  // namespace Platform
