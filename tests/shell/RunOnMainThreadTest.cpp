// The main-thread runner: now on the main thread, posted from any other.
#include <gtest/gtest.h>

#include <thread>

#include "platform/Loop.h"
#include "shell/app/AppUtil.h"

using namespace QuarnLib;

// Checks that AppUtil::RunOnMainThread runs its work inline on the main thread, but queues it on
// the main loop when a worker calls it.
TEST(RunOnMainThread, RunsAtOnceOnTheMainThreadAndPostsFromAWorker) {
  Platform::Loop::ResetForTest();
  std::vector<std::string> ran;
  AppUtil::RunOnMainThread([&] { ran.push_back("main " + std::to_string(Platform::Loop::IsMainThread())); });
  EXPECT_EQ(ran, std::vector<std::string>{"main 1"});
  std::thread worker([&] {
    AppUtil::RunOnMainThread([&] { ran.push_back("posted " + std::to_string(Platform::Loop::IsMainThread())); });
  });
  worker.join();
  // Still one entry after the join: the posted work waits until the loop is drained.
  EXPECT_EQ(ran.size(), 1u);
  Platform::Loop::Main().RunUntilIdle();
  EXPECT_EQ(ran, (std::vector<std::string>{"main 1", "posted 1"}));
}
