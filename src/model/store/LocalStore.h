// The saved entities in one SQLite file (quarn.sqlite) in the application's
// data folder, one table per entity type. Every operation opens its own
// connection and closes it before returning, also when it fails; failures
// propagate as exceptions. Stored secrets (ConnectionProfile.Password, the
// Database of Access profiles, BridgeProfile.Password) are written only in
// protected form; callers always see their stored value form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class AppSettings;
class BridgeProfile;
class ChartDefinition;
class ColorOption;
class ConnectionProfile;
class FormField;
class FormTable;

class LocalStore {
 public:
  static constexpr const char* DatabaseFileName = "quarn.sqlite";

  // The folder given to Init combined with the file name.
  static std::string DatabasePath();

  // Keeps the folder, creates the missing tables and columns, inserts
  // `defaults` (which receives its Id) into an empty settings table and
  // returns the first settings row as stored. A file that is damaged or
  // cannot be written is left as it is: a StorageError (fault Damaged or
  // ReadOnly) whose message names the file and what the user can do, with
  // the reason as its cause. The whole file is checked before any write.
  static std::shared_ptr<AppSettings> Init(const std::string& folder, AppSettings& defaults);
  static void UpdateSettings(const AppSettings& settings);

  // What the user must know at launch about the stored secrets: a key file
  // that others could read (narrowed now), a damaged key file, or protected
  // values the key cannot open. Empty when all is well.
  static std::vector<std::string> CheckSecrets();
  // True when a protected secret of the stored row with the profile's Id
  // cannot be opened (it reads as empty): a login or connect must ask for it
  // instead of sending it.
  static bool HasUnreadableSecret(const BridgeProfile& profile);
  static bool HasUnreadableSecret(const ConnectionProfile& profile);

  // The profiles whose rows can be read. A row that cannot (text in its
  // Port, say) is left out, and why is added to `unreadable` when given, one
  // text per row: one bad row never hides the others.
  static std::vector<std::shared_ptr<BridgeProfile>> GetBridgeProfiles(std::vector<std::string>* unreadable = nullptr);
  // Inserts and updates run in one write transaction with the check that no
  // other stored profile is the same bridge (host and port) or, for
  // connections, has the same kind and name: a StorageError with the
  // validator's message when one is, so two processes saving the same new
  // profile at once leave one row. An update whose row is gone (deleted by
  // another process) is a StorageError saying so; nothing is written.
  static void InsertBridgeProfile(BridgeProfile& profile);
  static void UpdateBridgeProfile(const BridgeProfile& profile);
  static void DeleteBridgeProfile(const BridgeProfile& profile);

  static std::vector<std::shared_ptr<ColorOption>> GetColorOptions();
  static void InsertColorOption(ColorOption& colour);
  static void UpdateColorOption(const ColorOption& colour);
  static void DeleteColorOption(const ColorOption& colour);
  // Changes with every write of a colour option: a reader that keeps
  // colours by name keeps them while it is the same.
  static std::uint64_t ColorOptionsVersion();

  // The connections whose Kind equals the kind; rows that cannot be read as
  // for GetBridgeProfiles.
  static std::vector<std::shared_ptr<ConnectionProfile>> GetConnections(int32_t kind,
                                                                        std::vector<std::string>* unreadable = nullptr);
  static void InsertConnection(ConnectionProfile& profile);
  static void UpdateConnection(const ConnectionProfile& profile);
  static void DeleteConnection(const ConnectionProfile& profile);

  // The first form row of (key, table name), exact match; inserted when missing.
  static std::shared_ptr<FormTable> GetOrCreateFormTable(int32_t key, const std::optional<std::string>& tableName);
  // The fields of that form (the form row is created when missing).
  static std::vector<std::shared_ptr<FormField>> GetFormFields(int32_t key, const std::optional<std::string>& tableName);
  // The same, read only: none when the form row is missing (nothing is made).
  static std::vector<std::shared_ptr<FormField>> FindFormFields(int32_t key, const std::optional<std::string>& tableName);
  // Links the field to its form (FormTableId), then inserts it.
  static void InsertFormField(int32_t key, const std::optional<std::string>& tableName, FormField& field);
  static void UpdateFormField(const FormField& field);
  static void DeleteFormField(const FormField& field);

  // The charts of (key, table name), exact match.
  static std::vector<std::shared_ptr<ChartDefinition>> GetCharts(int32_t key, const std::optional<std::string>& tableName);
  static void InsertChart(ChartDefinition& chart);
  static void UpdateChart(const ChartDefinition& chart);
  static void DeleteChart(const ChartDefinition& chart);
};

}  // namespace QuarnLib
