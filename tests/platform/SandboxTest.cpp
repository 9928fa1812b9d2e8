// The sandbox folders hold host and user names and the key store: they are
// private to their owner, also when an older build made them wider.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Sandbox.h"
#include "support/TempFolder.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

const char* const Folders[] = {"Documents", "Library", "Library/Keys", "Outbox", "tmp"};

class SandboxTest : public ::testing::Test {
 protected:
  // The sandbox root is process-wide. Clearing it here, before the fixture's temporary folder is
  // destroyed, keeps the next test from starting with a root that is gone.
  void TearDown() override { Sandbox::Clear(); }
  QuarnTest::TempFolder temp;
};

TEST_F(SandboxTest, ANewRootAndItsFoldersAreOwnerOnly) {
  const std::string root = temp / "new/data";
  Sandbox::SetRoot(root);
  EXPECT_EQ(QuarnTest::FileMode(root), 0700u);
  for (const char* folder : Folders) EXPECT_EQ(QuarnTest::FileMode(root + "/" + folder), 0700u) << folder;
}

TEST_F(SandboxTest, WiderFoldersOfAnOlderBuildAreNarrowedAndAGivenRootKeepsItsMode) {
  const std::string root = temp / "old";
  for (const char* folder : Folders) fs::create_directories(root + "/" + folder);
  // Sets the modes explicitly, as those from create_directories depend on the umask of whoever
  // runs the test.
  for (const char* folder : Folders) fs::permissions(root + "/" + folder, fs::perms(0755));
  fs::permissions(root + "/Outbox", fs::perms(0777));
  fs::permissions(root, fs::perms(0755));
  Sandbox::SetRoot(root);
  for (const char* folder : Folders) EXPECT_EQ(QuarnTest::FileMode(root + "/" + folder), 0700u) << folder;
  // Only the folders inside are narrowed; a root that already existed keeps 0755, unlike the newly
  // made root in the test above.
  EXPECT_EQ(QuarnTest::FileMode(root), 0755u) << "the folder the user named is theirs";
}

TEST_F(SandboxTest, AFolderTheOwnerMadeReadOnlyStaysReadOnly) {
  const std::string root = temp / "kept";
  fs::create_directories(root + "/Documents");
  fs::permissions(root + "/Documents", fs::perms(0555));
  Sandbox::SetRoot(root);
  // Narrowing takes away the bits of group and others and adds none: 0555 becomes 0500. Setting
  // 0700 outright would hand back the write bit the owner had removed.
  EXPECT_EQ(QuarnTest::FileMode(root + "/Documents"), 0500u);
  // Files in a folder cannot be deleted without its write bit, so it is given back before cleanup.
  fs::permissions(root + "/Documents", fs::perms(0700));
}

}  // namespace
