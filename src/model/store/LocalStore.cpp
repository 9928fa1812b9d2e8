#include "model/store/LocalStore.h"

#include <filesystem>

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
#include "platform/Errors.h"
#include "platform/KeyStore.h"
#include "platform/ValueConvert.h"

namespace QuarnLib {

namespace {

// The data folder, set by Init.
std::string dataFolder;

SqliteConnection Open() {
  if (dataFolder.empty()) throw Platform::InvalidOperation("the local store is not initialised");
  return SqliteConnection(LocalStore::DatabasePath());
}

Platform::Value TextValue(const std::optional<std::string>& text) { return Platform::FromOptionalText(text); }

// The protector over the store's key, fetched from the key store only when
// a secret is there to protect or unprotect.
class Secrets {
 public:
  const SecretProtector& Protector() {
    if (!protector_) protector_.emplace(SecretProtector::FromKeyStore(*Platform::KeyStore::Current()));
    return *protector_;
  }

 private:
  std::optional<SecretProtector> protector_;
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
      Platform::SetMember(*copy, name, secrets.Protector().Protect(value.template get<std::string>()));
  }
  return copy;
}

// Turns protected secrets back into their stored value form; one that cannot
// be turned back reads as empty. Unmarked (older) values stay as they are.
template <class R>
void Unprotect(R& record, Secrets& secrets) {
  for (const char* name : SecretMembers(record)) {
    auto value = Platform::GetMember(record, name);
    if (!value.is_string() || !SecretProtector::IsProtected(value.template get<std::string>())) continue;
    Platform::SetMember(record, name, secrets.Protector().Unprotect(value.template get<std::string>()).value_or(""));
  }
}

template <class R>
std::vector<std::shared_ptr<R>> SelectUnprotected(const RecordFilter& filter = {}) {
  auto connection = Open();
  auto rows = RecordMapper::Select<R>(connection, filter);
  Secrets secrets;
  for (auto& row : rows) Unprotect(*row, secrets);
  return rows;
}

template <class R>
void InsertProtected(R& record) {
  Secrets secrets;
  auto copy = ProtectedCopy(record, secrets);
  auto connection = Open();
  RecordMapper::Insert(connection, *copy);
  record.Id = copy->Id;
}

template <class R>
void UpdateProtected(const R& record) {
  Secrets secrets;
  auto copy = ProtectedCopy(record, secrets);
  auto connection = Open();
  RecordMapper::Update(connection, *copy);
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

}  // namespace

std::string LocalStore::DatabasePath() { return (std::filesystem::path(dataFolder) / DatabaseFileName).string(); }

std::shared_ptr<AppSettings> LocalStore::Init(const std::string& folder, AppSettings& defaults) {
  dataFolder = folder;
  auto connection = Open();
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

void LocalStore::UpdateSettings(const AppSettings& settings) { Update(settings); }

std::vector<std::shared_ptr<BridgeProfile>> LocalStore::GetBridgeProfiles() { return SelectUnprotected<BridgeProfile>(); }
void LocalStore::InsertBridgeProfile(BridgeProfile& profile) { InsertProtected(profile); }
void LocalStore::UpdateBridgeProfile(const BridgeProfile& profile) { UpdateProtected(profile); }
void LocalStore::DeleteBridgeProfile(const BridgeProfile& profile) { Delete(profile); }

std::vector<std::shared_ptr<ColorOption>> LocalStore::GetColorOptions() { return SelectAll<ColorOption>(); }
void LocalStore::InsertColorOption(ColorOption& colour) { Insert(colour); }
void LocalStore::UpdateColorOption(const ColorOption& colour) { Update(colour); }
void LocalStore::DeleteColorOption(const ColorOption& colour) { Delete(colour); }

std::vector<std::shared_ptr<ConnectionProfile>> LocalStore::GetConnections(int32_t kind) {
  return SelectUnprotected<ConnectionProfile>({{"Kind", kind}});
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
