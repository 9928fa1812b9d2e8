// The keychain stand-in: file and in-memory backends keep one contract.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Errors.h"
#include "platform/KeyStore.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

// Runs each TEST_P below twice, with true for the file store and false for the memory store. What
// differs between the two, such as file modes, is tested separately further down.
class KeyStoreContract : public ::testing::TestWithParam<bool> {
 protected:
  // With files, each call builds a new store over the same folder, so a key found again must have
  // come from the disk. The memory store keeps its keys in the object itself, so one instance is
  // made on the first call and handed out again.
  std::shared_ptr<KeyStore> Open() {
    if (GetParam()) return std::make_shared<FileKeyStore>(folder.Path());
    if (!memory) memory = std::make_shared<MemoryKeyStore>();
    return memory;
  }
  QuarnTest::TempFolder folder;
  std::shared_ptr<KeyStore> memory;
};

TEST_P(KeyStoreContract, CreatesOnFirstUseThenKeepsTheKey) {
  auto first = Open()->GetOrCreate("LocalStore", 32);
  EXPECT_EQ(first.size(), 32u);
  EXPECT_NE(first, KeyBytes(32, 0));
  EXPECT_EQ(Open()->GetOrCreate("LocalStore", 32), first) << "a second store over the same data finds the key";
  EXPECT_NE(Open()->GetOrCreate("Other", 32), first);
  // An existing key is not cut, extended or replaced to fit another length; the mismatch is an
  // error.
  EXPECT_THROW(Open()->GetOrCreate("LocalStore", 16), InvalidOperation);

  Open()->Remove("LocalStore");
  Open()->Remove("LocalStore");  // nothing left: no error
  // A different key after Remove shows that the old one was really dropped and not just hidden.
  EXPECT_NE(Open()->GetOrCreate("LocalStore", 32), first);
}

TEST_P(KeyStoreContract, RefusesNamesThatAreNoPlainFileName) {
  // The explicit length 5 keeps the NUL and the x after it. Without it the string would end at
  // "nul", a plain name that is accepted, and the case would test nothing.
  for (const std::string& name : std::vector<std::string>{"", "../escape", "a/b", ".hidden", "with space", std::string("nul\0x", 5)})
    EXPECT_THROW(Open()->GetOrCreate(name, 32), ArgumentError) << name;
  EXPECT_THROW(Open()->GetOrCreate("ok", 0), ArgumentError);
  // Remove checks names as well, or "../x" could delete a file outside the key folder.
  EXPECT_THROW(Open()->Remove("../x"), ArgumentError);
}

// Find gives an empty result for a missing key but throws for one of the wrong length, while Check
// reports both as a condition. Neither creates or changes the key.
TEST_P(KeyStoreContract, FindAndCheckLookWithoutCreating) {
  auto store = Open();
  EXPECT_FALSE(store->Find("LocalStore", 32));
  EXPECT_EQ(store->Check("LocalStore", 32).Condition, KeyCondition::Missing);
  EXPECT_FALSE(store->Find("LocalStore", 32)) << "looking made no key";

  auto key = store->GetOrCreate("LocalStore", 32);
  EXPECT_EQ(store->Find("LocalStore", 32), key);
  EXPECT_EQ(store->Check("LocalStore", 32).Condition, KeyCondition::Sound);
  EXPECT_EQ(store->Check("LocalStore", 16).Condition, KeyCondition::WrongLength);
  EXPECT_THROW(store->Find("LocalStore", 16), InvalidOperation);
  EXPECT_EQ(store->Find("LocalStore", 32), key) << "the key is kept";
  // The text of a location differs between the backends, so the contract asks only that it
  // contains the key's name.
  EXPECT_NE(store->Location("LocalStore").find("LocalStore"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyStoreContract, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(FileKeyStore, KeepsKeysPrivateUnderLibraryKeys) {
  QuarnTest::TempFolder folder;
  // The test does not make "data" itself, so the store has to create the whole path down to the
  // key folder, with the private modes checked below.
  FileKeyStore store(folder / "data");
  auto key = store.GetOrCreate("LocalStore", 32);
  const std::string path = folder / "data/Library/Keys/LocalStore.key";
  EXPECT_EQ(store.KeyFolder(), folder / "data/Library/Keys");
  // The file holds the bare key bytes, with no header or encoding. Its length is therefore the
  // key's length, which is how a damaged file is noticed.
  EXPECT_EQ(QuarnTest::ReadFileBytes(path), std::string(key.begin(), key.end()));
  EXPECT_EQ(QuarnTest::FileMode(path), 0600u);
  EXPECT_EQ(QuarnTest::FileMode(folder / "data/Library/Keys"), 0700u);
  EXPECT_EQ(QuarnTest::FileMode(folder / "data/Library"), 0700u);
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(store.KeyFolder())) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST(FileKeyStore, ReportsADamagedKeyFileInsteadOfReplacingIt) {
  QuarnTest::TempFolder folder;
  FileKeyStore store(folder.Path());
  store.GetOrCreate("LocalStore", 32);
  QuarnTest::WriteFileBytes(folder / "Library/Keys/LocalStore.key", "short");
  // A fresh key written here would pass unnoticed and destroy what is left of the old one, so
  // GetOrCreate throws and the five bytes stay.
  EXPECT_THROW(store.GetOrCreate("LocalStore", 32), InvalidOperation);
  EXPECT_EQ(QuarnTest::ReadFileBytes(folder / "Library/Keys/LocalStore.key"), "short");
}

TEST(FileKeyStore, ADamagedKeyFileIsReportedByCheckAndFindAndLeftAsItIs) {
  QuarnTest::TempFolder folder;
  FileKeyStore store(folder.Path());
  const std::string path = folder / "Library/Keys/LocalStore.key";
  // Lengths 0, 5 and 33 against the 32 asked for: an empty file does not count as a missing key,
  // and one byte too many is as wrong as too few.
  for (const std::string& damaged : {std::string(), std::string("short"), std::string(33, 'k')}) {
    folder.WriteFile("Library/Keys/LocalStore.key", damaged);
    EXPECT_EQ(store.Check("LocalStore", 32).Condition, KeyCondition::WrongLength) << damaged.size();
    EXPECT_THROW(store.Find("LocalStore", 32), InvalidOperation) << damaged.size();
    EXPECT_THROW(store.GetOrCreate("LocalStore", 32), InvalidOperation) << damaged.size();
    EXPECT_EQ(QuarnTest::ReadFileBytes(path), damaged);
  }
  EXPECT_EQ(store.Location("LocalStore"), path);
}

// A folder or a symbolic link (even to a sound key, even dangling) where the
// key file should be is reported by Check, never followed, and left as it is.
TEST(FileKeyStore, SomethingOtherThanAFileWhereTheKeyShouldBeIsReportedAndLeft) {
  namespace fs = std::filesystem;
  QuarnTest::TempFolder folder;
  FileKeyStore store(folder.Path());
  const auto key = store.GetOrCreate("LocalStore", 32);
  const std::string path = folder / "Library/Keys/LocalStore.key";
  const std::string sound = folder / "sound.key";
  // Moves the real key aside, which frees its path for the cases and gives the link a sound
  // target.
  fs::rename(path, sound);
  struct Case {
    const char* Name;
    void (*Make)(const std::string& path, const std::string& sound);
  };
  const Case cases[] = {
      {"folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
      {"link to a sound key", [](const std::string& p, const std::string& s) { fs::create_symlink(s, p); }},
      {"dangling link", [](const std::string& p, const std::string& s) { fs::create_symlink(s + ".gone", p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Make(path, sound);
    EXPECT_EQ(store.Check("LocalStore", 32).Condition, KeyCondition::NotAFile);
    EXPECT_ANY_THROW(store.Find("LocalStore", 32));
    EXPECT_ANY_THROW(store.GetOrCreate("LocalStore", 32));
    // is_symlink looks at the link itself. A test that follows links would find nothing at the
    // dangling one and could not tell that it is still there.
    EXPECT_TRUE(fs::is_symlink(path) || fs::is_directory(path)) << "left as it is";
    // Removes the link, not its target, so the next case starts with a free path and the sound key
    // is intact for the last check.
    fs::remove(path);
  }
  EXPECT_EQ(QuarnTest::ReadFileBytes(sound), std::string(key.begin(), key.end()));
}

TEST(FileKeyStore, AKeyFileOthersCouldReadIsSetBackToOwnerOnlyAndReportedOnce) {
  QuarnTest::TempFolder folder;
  FileKeyStore store(folder.Path());
  const auto key = store.GetOrCreate("LocalStore", 32);
  const std::string path = folder / "Library/Keys/LocalStore.key";
  // Readable by group and others, by others alone, and by the group alone: any one of these bits
  // has to trigger the repair.
  for (const auto wide : {std::filesystem::perms(0644), std::filesystem::perms(0604), std::filesystem::perms(0640)}) {
    std::filesystem::permissions(path, wide);
    // Check narrows the mode as a side effect and says so in its result. The second call finds
    // 0600 already and has nothing to report.
    auto check = store.Check("LocalStore", 32);
    EXPECT_TRUE(check.ModeRepaired);
    EXPECT_EQ(check.Condition, KeyCondition::Sound);
    EXPECT_EQ(QuarnTest::FileMode(path), 0600u);
    EXPECT_FALSE(store.Check("LocalStore", 32).ModeRepaired) << "said once";
  }
  std::filesystem::permissions(path, std::filesystem::perms(0644));
  EXPECT_EQ(store.Find("LocalStore", 32), key);
  EXPECT_EQ(QuarnTest::FileMode(path), 0600u) << "reading narrows it too";
  EXPECT_EQ(QuarnTest::ReadFileBytes(path), std::string(key.begin(), key.end()));
}

TEST(KeyStoreCurrent, IsAnErrorUntilSet) {
  // The current store is shared by the whole process, so the test clears it first, whatever ran
  // before, and again at the end to leave none behind.
  KeyStore::SetCurrent(nullptr);
  EXPECT_THROW(KeyStore::Current(), InvalidOperation);
  auto store = std::make_shared<MemoryKeyStore>();
  KeyStore::SetCurrent(store);
  EXPECT_EQ(KeyStore::Current(), store);
  KeyStore::SetCurrent(nullptr);
}

}  // namespace
