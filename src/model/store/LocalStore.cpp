#include "model/store/LocalStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "model/store/AppSettings.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ChartDefinition.h"
#include "model/store/ColorOption.h"
#include "model/store/ConnectionProfile.h"
#include "model/Constants.h"
#include "model/store/FormField.h"
#include "model/store/FormTable.h"
#include "model/store/RecordMapper.h"
#include "model/store/SecretProtector.h"
#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"
#include "model/store/StoreKey.h"
#include "model/validation/BridgeProfileValidator.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"

namespace QuarnLib {

namespace {

// The data folder, set by Init.
std::string dataFolder;

// Counts the colour options' writes.
std::atomic<std::uint64_t> colorOptionsVersion{0};

SqliteConnection Open() {
  if (dataFolder.empty()) throw Platform::InvalidOperation("the local store is not initialised");
  return SqliteConnection(LocalStore::DatabasePath());
}

Platform::Value TextValue(const std::optional<std::string>& text) { return Platform::FromOptionalText(text); }

// The protectors over the store's key, fetched from the key store only when
// a secret is there to protect or unprotect. Reading never makes a key.
class Secrets {
 public:
  const SecretProtector& Writer() {
    if (!writer_) writer_.emplace(StoreKey::ForWriting());
    return *writer_;
  }
  // The stored value form of a protected text; nothing when it cannot be
  // opened (no key, a damaged key, another key or a damaged text).
  std::optional<std::string> Open(const std::string& text) {
    if (!readerTried_) {
      if (auto found = StoreKey::ForReading()) reader_.emplace(std::move(*found));
      readerTried_ = true;
    }
    if (!reader_) return std::nullopt;
    return reader_->Unprotect(text);
  }

 private:
  std::optional<SecretProtector> writer_;
  std::optional<SecretProtector> reader_;
  bool readerTried_ = false;
};

// The members that hold secrets: the password, and an Access profile's
// database (its database password). Other kinds' database names are plain.
std::vector<const char*> SecretMembers(const ConnectionProfile& profile) {
  if (profile.Kind == DatabaseKind::Access) return {"Password", "Database"};
  return {"Password"};
}
std::vector<const char*> SecretMembers(const BridgeProfile&) { return {"Password"}; }

// A copy whose secrets are in protected form; absent and empty ones stay.
template <class R>
std::shared_ptr<R> ProtectedCopy(const R& record, Secrets& secrets) {
  auto copy = Platform::CopyRecord(record);
  for (const char* name : SecretMembers(*copy)) {
    auto value = Platform::GetMember(*copy, name);
    if (value.is_string() && !value.template get_ref<const std::string&>().empty())
      Platform::SetMember(*copy, name, secrets.Writer().Protect(value.template get<std::string>()));
  }
  return copy;
}

// The protected secrets of a row as stored (still marked).
template <class R>
std::vector<std::pair<const char*, std::string>> ProtectedSecrets(const R& record) {
  std::vector<std::pair<const char*, std::string>> found;
  for (const char* name : SecretMembers(record)) {
    auto value = Platform::GetMember(record, name);
    if (value.is_string() && SecretProtector::IsProtected(value.template get<std::string>()))
      found.emplace_back(name, value.template get<std::string>());
  }
  return found;
}

// Turns protected secrets back into their stored value form; one that cannot
// be turned back reads as empty. Unmarked (older) values stay as they are.
template <class R>
void Unprotect(R& record, Secrets& secrets) {
  for (const auto& [name, text] : ProtectedSecrets(record))
    Platform::SetMember(record, name, secrets.Open(text).value_or(""));
}

// True when a protected secret of the row cannot be opened.
template <class R>
bool HasUnreadable(const R& record, Secrets& secrets) {
  for (const auto& secret : ProtectedSecrets(record))
    if (!secrets.Open(secret.second)) return true;
  return false;
}

template <class R>
bool StoredRowHasUnreadable(const R& record) {
  auto connection = Open();
  auto stored = RecordMapper::First<R>(connection, {{"Id", record.Id}});
  Secrets secrets;
  return stored && HasUnreadable(*stored, secrets);
}

template <class R>
bool AnyRowHasUnreadable(Secrets& secrets) {
  auto connection = Open();
  std::vector<std::string> unreadableRows;
  for (const auto& row : RecordMapper::Select<R>(connection, {}, &unreadableRows))
    if (HasUnreadable(*row, secrets)) return true;
  return false;
}

// The profile rows that can be read; one that cannot (text in a number
// column) is left out, and why is added to `unreadable` when given.
template <class R>
std::vector<std::shared_ptr<R>> SelectUnprotected(const RecordFilter& filter, std::vector<std::string>* unreadable) {
  auto connection = Open();
  std::vector<std::string> ignored;
  auto rows = RecordMapper::Select<R>(connection, filter, unreadable ? unreadable : &ignored);
  Secrets secrets;
  for (auto& row : rows) Unprotect(*row, secrets);
  return rows;
}

// What makes two stored profiles one: bridges by host and port, connections
// by kind and name (any letter case), and the message when it is taken.
bool SameProfile(const BridgeProfile& a, const BridgeProfile& b) { return a.SameBridge(b); }
bool SameProfile(const ConnectionProfile& a, const ConnectionProfile& b) {
  return a.Kind == b.Kind && EqualsIgnoringCase(a.Name, b.Name);
}
std::string TakenText(const BridgeProfile& profile) { return BridgeProfileValidator::ExistsText(profile); }
std::string TakenText(const ConnectionProfile&) { return MessageTexts::NameExistsText().value_or(""); }
RecordFilter SameKindFilter(const BridgeProfile&) { return {}; }
RecordFilter SameKindFilter(const ConnectionProfile& profile) { return {{"Kind", profile.Kind}}; }

// Inside the saving transaction, which holds the file's write lock: another
// process that saved the same profile a moment ago (after this one's form
// was checked) is seen here, and no second row is made.
template <class R>
void RefuseTaken(SqliteConnection& connection, const R& record) {
  std::vector<std::string> unreadableRows;
  for (const auto& row : RecordMapper::Select<R>(connection, SameKindFilter(record), &unreadableRows))
    if (row->Id != record.Id && SameProfile(*row, record)) throw StorageError(TakenText(record));
}

template <class R>
void InsertProtected(R& record) {
  Secrets secrets;
  auto copy = ProtectedCopy(record, secrets);
  auto connection = Open();
  SqliteTransaction transaction(connection);
  RefuseTaken(connection, *copy);
  RecordMapper::Insert(connection, *copy);
  transaction.Commit();
  record.Id = copy->Id;
}

// An edit of a row that is gone (another process deleted it) is refused
// with a message; nothing is written and the form can stay open.
template <class R>
void UpdateProtected(const R& record) {
  Secrets secrets;
  auto copy = ProtectedCopy(record, secrets);
  auto connection = Open();
  SqliteTransaction transaction(connection);
  RefuseTaken(connection, *copy);
  if (!RecordMapper::Update(connection, *copy))
    throw StorageError(MessageTexts::ProfileGoneText().value_or(""));
  transaction.Commit();
}

template <class R>
std::vector<std::shared_ptr<R>> SelectAll(const RecordFilter& filter = {}) {
  auto connection = Open();
  return RecordMapper::Select<R>(connection, filter);
}

void Insert(Platform::Record& record) {
  auto connection = Open();
  RecordMapper::Insert(connection, record);
}

void Update(const Platform::Record& record) {
  auto connection = Open();
  RecordMapper::Update(connection, record);
}

void Delete(const Platform::Record& record) {
  auto connection = Open();
  RecordMapper::Delete(connection, record);
}

RecordFilter KeyAndTable(int32_t key, const std::optional<std::string>& tableName) {
  return {{"Key", key}, {"TableName", TextValue(tableName)}};
}

// Nothing when the path is not there; else whether it can be written: the
// process may write it and its mode does not mark it read-only for all
// (which the superuser, who may write anything, honours here too).
std::optional<bool> Writable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return (info.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// SQLite would open a file it cannot write for reading only and fail at the
// first write; the launch refuses it before anything is tried.
// SQLite says only "unable to open database file" when a folder has the
// file's name.
void RefuseNonFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw StorageError(std::filesystem::is_directory(status) ? "it is a folder" : "it is no regular file",
                       StorageFault::NotAFile);
}

void RefuseReadOnly(const std::string& path) {
  if (Writable(path) == false) throw StorageError("the file is read-only", StorageFault::ReadOnly);
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (Writable(folder) == false)
    throw StorageError("its folder " + folder + " is read-only", StorageFault::ReadOnly);
}

// Reads the whole file once before anything is written to it, so a damaged
// page anywhere stops the launch instead of a later write making it worse.
void CheckIntegrity(SqliteConnection& connection) {
  if (connection.IsReadOnly()) throw StorageError("the file can only be read", StorageFault::ReadOnly);
  auto check = connection.Prepare("PRAGMA quick_check");
  while (check.Step()) {
    auto result = check.Column(0);
    if (!result.is_string() || result.get<std::string>() != "ok")
      throw StorageError("database disk image is malformed: " + (result.is_string() ? result.get<std::string>() : ""),
                         StorageFault::Damaged);
  }
}

// A database file of an older build may be readable by others.
void MakePrivate(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
    ::chmod(path.c_str(), info.st_mode & 0700);
}

// The user's message for a file that cannot be used as it is, with the
// store's own failure as its cause.
[[noreturn]] void ThrowUnusable(const StorageError& failure, const std::string& path) {
  // A full disk's failure is in the user's words already.
  if (failure.Fault() == StorageFault::DiskFull) throw failure;
  static const std::pair<StorageFault, std::optional<std::string> (*)()> Texts[] = {
      {StorageFault::Damaged, &MessageTexts::DatabaseDamagedText},
      {StorageFault::ReadOnly, &MessageTexts::DatabaseReadOnlyText},
      {StorageFault::NotAFile, &MessageTexts::DatabaseNotAFileText},
  };
  std::optional<std::string> text;
  for (const auto& [fault, textOf] : Texts)
    if (fault == failure.Fault()) text = textOf();
  Platform::ThrowNested(StorageError(fmt::format(fmt::runtime(text.value_or("")), path), failure.Fault()));
}

std::shared_ptr<AppSettings> InitTables(SqliteConnection& connection, AppSettings& defaults) {
  RecordMapper::EnsureTables(connection, {&RecordMapper::DescriptorOf<AppSettings>(),
                                          &RecordMapper::DescriptorOf<ConnectionProfile>(),
                                          &RecordMapper::DescriptorOf<BridgeProfile>(),
                                          &RecordMapper::DescriptorOf<ColorOption>(),
                                          &RecordMapper::DescriptorOf<FormTable>(),
                                          &RecordMapper::DescriptorOf<FormField>(),
                                          &RecordMapper::DescriptorOf<ChartDefinition>()});
  auto settings = RecordMapper::First<AppSettings>(connection);
  if (settings) return settings;
  RecordMapper::Insert(connection, defaults);
  return RecordMapper::First<AppSettings>(connection);
}

}  // namespace

std::string LocalStore::DatabasePath() { return (std::filesystem::path(dataFolder) / DatabaseFileName).string(); }

std::shared_ptr<AppSettings> LocalStore::Init(const std::string& folder, AppSettings& defaults) {
  dataFolder = folder;
  const std::string path = DatabasePath();
  try {
    RefuseNonFile(path);
    RefuseReadOnly(path);
    auto connection = Open();
    CheckIntegrity(connection);
    MakePrivate(path);
    return InitTables(connection, defaults);
  } catch (const StorageError& failure) {
    // A damaged or read-only file is left exactly as it is; the user is told
    // what to do with it.
    if (failure.Fault() == StorageFault::Other) throw;
    ThrowUnusable(failure, path);
  }
}

void LocalStore::UpdateSettings(const AppSettings& settings) { Update(settings); }

std::vector<std::shared_ptr<BridgeProfile>> LocalStore::GetBridgeProfiles(std::vector<std::string>* unreadable) {
  return SelectUnprotected<BridgeProfile>({}, unreadable);
}
void LocalStore::InsertBridgeProfile(BridgeProfile& profile) { InsertProtected(profile); }
void LocalStore::UpdateBridgeProfile(const BridgeProfile& profile) { UpdateProtected(profile); }
void LocalStore::DeleteBridgeProfile(const BridgeProfile& profile) { Delete(profile); }

std::vector<std::shared_ptr<ColorOption>> LocalStore::GetColorOptions() { return SelectAll<ColorOption>(); }
void LocalStore::InsertColorOption(ColorOption& colour) {
  Insert(colour);
  ++colorOptionsVersion;
}
void LocalStore::UpdateColorOption(const ColorOption& colour) {
  Update(colour);
  ++colorOptionsVersion;
}
void LocalStore::DeleteColorOption(const ColorOption& colour) {
  Delete(colour);
  ++colorOptionsVersion;
}
std::uint64_t LocalStore::ColorOptionsVersion() { return colorOptionsVersion; }

std::vector<std::string> LocalStore::CheckSecrets() {
  std::vector<std::string> notices;
  if (StoreKey::AddNotices(notices)) return notices;
  Secrets secrets;
  if (AnyRowHasUnreadable<BridgeProfile>(secrets) || AnyRowHasUnreadable<ConnectionProfile>(secrets))
    notices.push_back(StoreKey::UnreadableText());
  return notices;
}

bool LocalStore::HasUnreadableSecret(const BridgeProfile& profile) { return StoredRowHasUnreadable(profile); }
bool LocalStore::HasUnreadableSecret(const ConnectionProfile& profile) { return StoredRowHasUnreadable(profile); }

std::vector<std::shared_ptr<ConnectionProfile>> LocalStore::GetConnections(int32_t kind,
                                                                           std::vector<std::string>* unreadable) {
  return SelectUnprotected<ConnectionProfile>({{"Kind", kind}}, unreadable);
}
void LocalStore::InsertConnection(ConnectionProfile& profile) { InsertProtected(profile); }
void LocalStore::UpdateConnection(const ConnectionProfile& profile) { UpdateProtected(profile); }
void LocalStore::DeleteConnection(const ConnectionProfile& profile) { Delete(profile); }

std::shared_ptr<FormTable> LocalStore::GetOrCreateFormTable(int32_t key, const std::optional<std::string>& tableName) {
  auto connection = Open();
  if (auto found = RecordMapper::First<FormTable>(connection, KeyAndTable(key, tableName))) return found;
  auto created = std::make_shared<FormTable>();
  created->Key = key;
  created->TableName = tableName;
  RecordMapper::Insert(connection, *created);
  return created;
}

std::vector<std::shared_ptr<FormField>> LocalStore::GetFormFields(int32_t key, const std::optional<std::string>& tableName) {
  const auto form = GetOrCreateFormTable(key, tableName);
  return SelectAll<FormField>({{"FormTableId", form->Id}});
}

std::vector<std::shared_ptr<FormField>> LocalStore::FindFormFields(int32_t key,
                                                                  const std::optional<std::string>& tableName) {
  std::shared_ptr<FormTable> form;
  {
    auto connection = Open();
    form = RecordMapper::First<FormTable>(connection, KeyAndTable(key, tableName));
  }
  if (!form) return {};
  return SelectAll<FormField>({{"FormTableId", form->Id}});
}

void LocalStore::InsertFormField(int32_t key, const std::optional<std::string>& tableName, FormField& field) {
  field.FormTableId = GetOrCreateFormTable(key, tableName)->Id;
  Insert(field);
}
void LocalStore::UpdateFormField(const FormField& field) { Update(field); }
void LocalStore::DeleteFormField(const FormField& field) { Delete(field); }

std::vector<std::shared_ptr<ChartDefinition>> LocalStore::GetCharts(int32_t key, const std::optional<std::string>& tableName) {
  return SelectAll<ChartDefinition>(KeyAndTable(key, tableName));
}
void LocalStore::InsertChart(ChartDefinition& chart) { Insert(chart); }
void LocalStore::UpdateChart(const ChartDefinition& chart) { Update(chart); }
void LocalStore::DeleteChart(const ChartDefinition& chart) { Delete(chart); }

}  // namespace QuarnLib
