/*
 * Hands out named random keys, kept either in owner-only files or in process memory. In both
 * stores GetOrCreate and Find refuse a stored key of another length, while Check reports it. The
 * file store writes a new key in full to a temporary and then links it to its final name, so
 * readers never meet a half-written key and the first creator wins. The store in use is a
 * process-wide pointer behind a mutex.
 */
#include "platform/KeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "platform/Errors.h"

namespace Platform {

namespace {

// Guards current. Callers get their own shared_ptr, so a store replaced by SetCurrent lives on
// while they use it.
std::mutex currentMutex;
std::shared_ptr<KeyStore> current;

// Reads errno, so it must come straight after the failed call.
[[noreturn]] void ThrowSystem(const std::string& what, const std::string& path) {
  throw Error(what + " " + path + ": " + std::strerror(errno));
}

class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  // The source gives up its descriptor, so it is closed once.
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle& operator=(FileHandle&&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// A write may take fewer bytes than offered, so the loop resumes at done: if 20 of 32 bytes go
// out, the next call offers 12.
void WriteAll(int fd, const KeyBytes& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowSystem("cannot write key file", path);
    done += static_cast<size_t>(n);
  }
  // Flushed here because the caller links the file to its final name next.
  if (::fsync(fd) != 0) ThrowSystem("cannot flush key file", path);
}

// The key file opened for reading; Get() is -1 when there is no such file.
FileHandle OpenKeyFile(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the last path part is a symbolic link, and that error
  // throws.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0 && errno != ENOENT) ThrowSystem("cannot open key file", path);
  return file;
}

// The open key file's size. A key file that others could read is narrowed
// to owner only at once; `repaired` tells whether that was needed.
std::size_t InspectKeyFile(const FileHandle& file, const std::string& path, bool& repaired) {
  // Works on the open descriptor, so the file inspected is the one read even if the path is
  // replaced meanwhile.
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) ThrowSystem("cannot read key file", path);
  if (!S_ISREG(info.st_mode)) throw Error("key file " + path + " is not a regular file");
  // The mask picks the group and other bits: mode 0644 gives 044 and is narrowed to 0600, while
  // 0600 gives 0.
  repaired = (info.st_mode & 077) != 0;
  if (repaired && ::fchmod(file.Get(), 0600) != 0) ThrowSystem("cannot make the key file private", path);
  return static_cast<std::size_t>(info.st_size);
}

[[noreturn]] void ThrowWrongLength(const std::string& name) {
  throw InvalidOperation("the stored key " + name + " has another length than asked for");
}

// The key in `path`, or an empty list when there is no such file.
KeyBytes ReadKeyFile(const std::string& path, const std::string& name, size_t length) {
  FileHandle file = OpenKeyFile(path);
  if (file.Get() < 0) return {};
  bool repaired = false;
  // Compared before reading, so a key is never cut short or padded.
  if (InspectKeyFile(file, path, repaired) != length) ThrowWrongLength(name);
  KeyBytes key(length);
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::read(file.Get(), key.data() + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Wipes the part already read before the buffer is freed.
      OPENSSL_cleanse(key.data(), key.size());
      ThrowSystem("cannot read key file", path);
    }
    done += static_cast<size_t>(n);
  }
  return key;
}

void MakePrivateFolder(const std::string& path) {
  // An existing folder counts as success, so repeated calls and racing processes pass.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) ThrowSystem("cannot create folder", path);
}

}  // namespace

std::shared_ptr<KeyStore> KeyStore::Current() {
  std::lock_guard lock(currentMutex);
  if (!current) throw InvalidOperation("no key store is set");
  return current;
}

std::shared_ptr<KeyStore> KeyStore::CurrentOrNull() {
  std::lock_guard lock(currentMutex);
  return current;
}

void KeyStore::SetCurrent(std::shared_ptr<KeyStore> store) {
  std::lock_guard lock(currentMutex);
  current = std::move(store);
}

void KeyStore::CheckName(const std::string& name) {
  // Barring a leading dot rules out ".." and keeps keys apart from the dot-named temporaries. A
  // slash is not among the allowed characters, so a name cannot lead out of the folder.
  bool ok = !name.empty() && name.size() <= 100 && name[0] != '.';
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.';
    ok = ok && plain;
  }
  if (!ok) throw ArgumentError("a key name must be a plain file-name text");
}

KeyBytes KeyStore::RandomBytes(std::size_t length) {
  KeyBytes key(length);
  if (RAND_bytes(key.data(), static_cast<int>(length)) != 1) throw Error("the random source failed");
  return key;
}

FileKeyStore::FileKeyStore(std::string dataRoot)
    : folder_((std::filesystem::path(std::move(dataRoot)) / "Library" / "Keys").string()) {}

std::string FileKeyStore::PathOf(const std::string& name) const { return folder_ + "/" + name + ".key"; }

void FileKeyStore::EnsureFolder() const {
  std::filesystem::path keys(folder_);
  std::error_code error;
  // Two levels above the key folder is the data root. Library and Keys are made separately so that
  // they are created with mode 0700.
  std::filesystem::create_directories(keys.parent_path().parent_path(), error);
  if (error) throw Error("cannot create folder " + keys.parent_path().parent_path().string() + ": " + error.message());
  MakePrivateFolder(keys.parent_path().string());
  MakePrivateFolder(folder_);
}

KeyBytes FileKeyStore::GetOrCreate(const std::string& name, std::size_t length) {
  CheckName(name);
  // An empty list stands for a missing file, so a key of no bytes could not be told from none.
  if (length == 0) throw ArgumentError("a key needs at least one byte");
  const std::string path = PathOf(name);
  KeyBytes existing = ReadKeyFile(path, name, length);
  if (!existing.empty()) return existing;

  EnsureFolder();
  KeyBytes key = RandomBytes(length);
  // mkstemp opens with O_CREAT | O_EXCL and mode 0600.
  std::string temp = folder_ + "/." + name + ".XXXXXX";
  // Fills in the X characters of temp in place, so the later link and unlink use the real name.
  FileHandle file(::mkstemp(temp.data()));
  if (file.Get() < 0) ThrowSystem("cannot create key file in", folder_);
  try {
    WriteAll(file.Get(), key, temp);
    // Unlike a rename, link fails when the name exists, so a key already in use is never
    // overwritten.
    if (::link(temp.c_str(), path.c_str()) != 0) {
      if (errno != EEXIST) ThrowSystem("cannot create key file", path);
      // Another process created it first: use theirs.
      OPENSSL_cleanse(key.data(), key.size());
      key = ReadKeyFile(path, name, length);
    }
  } catch (...) {
    OPENSSL_cleanse(key.data(), key.size());
    ::unlink(temp.c_str());
    throw;
  }
  ::unlink(temp.c_str());
  return key;
}

std::optional<KeyBytes> FileKeyStore::Find(const std::string& name, std::size_t length) {
  CheckName(name);
  KeyBytes key = ReadKeyFile(PathOf(name), name, length);
  if (key.empty()) return std::nullopt;
  return key;
}

KeyCheck FileKeyStore::Check(const std::string& name, std::size_t length) {
  CheckName(name);
  const std::string path = PathOf(name);
  struct stat entry {};
  // Looks at the entry itself, so a symbolic link is reported as NotAFile instead of making
  // OpenKeyFile throw.
  if (::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) return {KeyCondition::NotAFile, false};
  FileHandle file = OpenKeyFile(path);
  if (file.Get() < 0) return {};
  KeyCheck check;
  // May change the file: a mode that is too open is narrowed here and reported through
  // ModeRepaired.
  const bool sound = InspectKeyFile(file, path, check.ModeRepaired) == length;
  check.Condition = sound ? KeyCondition::Sound : KeyCondition::WrongLength;
  return check;
}

void FileKeyStore::Remove(const std::string& name) {
  CheckName(name);
  const std::string path = PathOf(name);
  // Removing a key that does not exist succeeds.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowSystem("cannot remove key file", path);
}

KeyBytes MemoryKeyStore::GetOrCreate(const std::string& name, std::size_t length) {
  CheckName(name);
  if (length == 0) throw ArgumentError("a key needs at least one byte");
  // Held across lookup and insertion, so two threads asking for the same new name get the same
  // key.
  std::lock_guard lock(mutex_);
  auto found = keys_.find(name);
  if (found == keys_.end()) found = keys_.emplace(name, RandomBytes(length)).first;
  if (found->second.size() != length) ThrowWrongLength(name);
  return found->second;
}

std::optional<KeyBytes> MemoryKeyStore::Find(const std::string& name, std::size_t length) {
  CheckName(name);
  std::lock_guard lock(mutex_);
  auto found = keys_.find(name);
  if (found == keys_.end()) return std::nullopt;
  if (found->second.size() != length) ThrowWrongLength(name);
  return found->second;
}

KeyCheck MemoryKeyStore::Check(const std::string& name, std::size_t length) {
  CheckName(name);
  std::lock_guard lock(mutex_);
  auto found = keys_.find(name);
  if (found == keys_.end()) return {};
  // The second value is false because a key in memory has no file mode to repair.
  return {found->second.size() == length ? KeyCondition::Sound : KeyCondition::WrongLength, false};
}

void MemoryKeyStore::Remove(const std::string& name) {
  CheckName(name);
  std::lock_guard lock(mutex_);
  auto found = keys_.find(name);
  if (found == keys_.end()) return;
  // Wiped before erase frees the storage; copies already handed out keep their bytes.
  OPENSSL_cleanse(found->second.data(), found->second.size());
  keys_.erase(found);
}

}  // namespace Platform
