// The store's files: the database and its journals are private to their
// owner, and the key that protects the stored secrets is checked at launch:
// a damaged, missing or other key leaves the rows readable, the secrets
// unreadable (never sent, never silently replaced) and the user told.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "model/store/SecretProtector.h"
#include "model/store/SqliteConnection.h"
#include "model/store/StorageError.h"
#include "model/validation/MessageTexts.h"
#include "model/Constants.h"
#include "platform/KeyStore.h"
#include "StoreFixture.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

TEST(StoreFileModes, TheDatabaseAndItsJournalsAreOwnerOnly) {
  QuarnTest::TempFolder folder;
  for (const char* mode : {"DELETE", "WAL"}) {
    const std::string path = folder / (std::string(mode) + ".sqlite");
    SqliteConnection db(path);
    EXPECT_EQ(QuarnTest::FileMode(path), 0600u) << mode;
    db.Execute(std::string("PRAGMA journal_mode = ") + mode);
    db.Execute("CREATE TABLE t (x)");
    SqliteTransaction open(db);
    db.Execute("INSERT INTO t VALUES (1)");
    const std::string journal = path + (std::string(mode) == "WAL" ? "-wal" : "-journal");
    ASSERT_TRUE(fs::exists(journal)) << journal;
    EXPECT_EQ(QuarnTest::FileMode(journal), 0600u) << journal;
  }
}

TEST(StoreFileModes, InitNarrowsADatabaseAnOlderBuildLeftReadableByOthers) {
  Platform::KeyStore::SetCurrent(std::make_shared<Platform::MemoryKeyStore>());
  QuarnTest::TempFolder folder;
  AppSettings defaults;
  LocalStore::Init(folder.Path(), defaults);
  fs::permissions(LocalStore::DatabasePath(), fs::perms(0644));
  LocalStore::Init(folder.Path(), defaults);
  EXPECT_EQ(QuarnTest::FileMode(LocalStore::DatabasePath()), 0600u);
  Platform::KeyStore::SetCurrent(nullptr);
}

// A write that finds the disk full says so in the user's words, whichever
// road the write took; SQLite's own words are no advice.
TEST(StoreFileModes, AFullDiskIsToldPlainlyWithAdvice) {
  QuarnTest::TempFolder folder;
  const std::string path = folder / "full.sqlite";
  SqliteConnection db(path);
  db.Execute("CREATE TABLE t (x)");
  // The file may not grow past what it holds now: as on a full disk.
  auto pages = db.Prepare("PRAGMA page_count");
  ASSERT_TRUE(pages.Step());
  db.Execute("PRAGMA max_page_count = " + pages.Column(0).dump());
  const std::string expected = fmt::format(fmt::runtime(MessageTexts::DiskFullText().value_or("")), path);
  const std::function<void()> writes[] = {
      [&] { db.Execute("INSERT INTO t VALUES (zeroblob(100000))"); },
      [&] {
        auto insert = db.Prepare("INSERT INTO t VALUES (zeroblob(100000))");
        insert.Step();
      },
  };
  for (const auto& write : writes) {
    try {
      write();
      ADD_FAILURE() << "the write went through";
    } catch (const StorageError& error) {
      EXPECT_EQ(error.Fault(), StorageFault::DiskFull);
      EXPECT_EQ(std::string(error.what()), expected);
    }
  }
}

// A store with one bridge profile and one Access connection holding secrets,
// over a key file in the folder.
class StoredSecretsTest : public QuarnTest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    files = std::make_shared<Platform::FileKeyStore>(folder.Path());
    Platform::KeyStore::SetCurrent(files);
    bridge.Host = "bridge.example";
    bridge.UserName = "ada";
    bridge.Password = "cHc=";
    LocalStore::InsertBridgeProfile(bridge);
    access = QuarnTest::ConnectionOf(DatabaseKind::Access, "acc");
    access.Password = "cHc=";
    LocalStore::InsertConnection(access);
  }
  std::string KeyFile() const { return files->Location(SecretProtector::KeyName); }
  static std::string Text(const std::optional<std::string>& text, const std::string& argument = "") {
    return fmt::format(fmt::runtime(text.value_or("")), argument);
  }

  std::shared_ptr<Platform::FileKeyStore> files;
  BridgeProfile bridge;
  ConnectionProfile access;
};

TEST_F(StoredSecretsTest, ASoundKeyReadsEverySecretAndTellsNothing) {
  EXPECT_TRUE(LocalStore::CheckSecrets().empty());
  EXPECT_FALSE(LocalStore::HasUnreadableSecret(bridge));
  EXPECT_FALSE(LocalStore::HasUnreadableSecret(access));
  EXPECT_EQ(LocalStore::GetBridgeProfiles().at(0)->Password, "cHc=");
}

TEST_F(StoredSecretsTest, AKeyFileOfTheWrongLengthListsTheRowsAndRefusesToProtectWithItsMessage) {
  QuarnTest::WriteFileBytes(KeyFile(), "short");
  const std::string damaged = Text(MessageTexts::KeyDamagedText(), KeyFile());
  EXPECT_EQ(LocalStore::CheckSecrets(), std::vector<std::string>{damaged});
  auto rows = LocalStore::GetBridgeProfiles();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Host, "bridge.example");
  EXPECT_EQ(rows[0]->Password, "");
  EXPECT_TRUE(LocalStore::HasUnreadableSecret(bridge));
  EXPECT_TRUE(LocalStore::HasUnreadableSecret(access));

  BridgeProfile other;
  other.Host = "other.example";
  other.Password = "eHk=";
  try {
    LocalStore::InsertBridgeProfile(other);
    ADD_FAILURE() << "saved over a damaged key";
  } catch (const StorageError& error) {
    EXPECT_EQ(std::string(error.what()), damaged);
  }
  EXPECT_EQ(QuarnTest::ReadFileBytes(KeyFile()), "short");
  EXPECT_EQ(LocalStore::GetBridgeProfiles().size(), 1u);
}

TEST_F(StoredSecretsTest, AMissingOrOtherKeyLeavesTheSecretsUnreadableUntilEnteredAgain) {
  const std::string unreadable = Text(MessageTexts::PasswordsUnreadableText());
  files->Remove(SecretProtector::KeyName);
  EXPECT_EQ(LocalStore::CheckSecrets(), std::vector<std::string>{unreadable});
  EXPECT_EQ(LocalStore::GetConnections(DatabaseKind::Access).at(0)->Password, "");
  EXPECT_TRUE(LocalStore::HasUnreadableSecret(bridge));
  EXPECT_FALSE(fs::exists(KeyFile())) << "reading makes no key";

  // Entering the bridge password again makes a new key; the connection's
  // secret, protected with the old key, is still unreadable.
  LocalStore::UpdateBridgeProfile(bridge);
  EXPECT_TRUE(fs::exists(KeyFile()));
  EXPECT_FALSE(LocalStore::HasUnreadableSecret(bridge));
  EXPECT_TRUE(LocalStore::HasUnreadableSecret(access));
  EXPECT_EQ(LocalStore::CheckSecrets(), std::vector<std::string>{unreadable});
  LocalStore::UpdateConnection(access);
  EXPECT_TRUE(LocalStore::CheckSecrets().empty());
}

TEST_F(StoredSecretsTest, AKeyFileOthersCouldReadIsNarrowedAndToldOnce) {
  fs::permissions(KeyFile(), fs::perms(0644));
  EXPECT_EQ(LocalStore::CheckSecrets(), std::vector<std::string>{Text(MessageTexts::KeyModeRepairedText(), KeyFile())});
  EXPECT_EQ(QuarnTest::FileMode(KeyFile()), 0600u);
  EXPECT_TRUE(LocalStore::CheckSecrets().empty());
}

}  // namespace
