// A test suite that shares one throwaway server: started once before the
// suite's first test, stopped (and its folder removed) after the last one,
// also when a test failed. When the server cannot start, every test of the
// suite fails with the reason (a missing program names its package).
#pragma once

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace QuarnTest {

template <class Server>
class ServerSuite : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto start = std::chrono::steady_clock::now();
    try {
      server_ = std::make_unique<Server>();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      std::cerr << "test server ready in " << took.count() << " s\n";
    } catch (const std::exception& error) {
      startError_ = error.what();
    }
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (!server_) FAIL() << "The test server did not start: " << startError_;
  }

  static Server& TestServer() { return *server_; }
  // False when the server did not start; SetUp then fails with the reason.
  static bool HasServer() { return server_ != nullptr; }

 private:
  static inline std::unique_ptr<Server> server_;
  static inline std::string startError_;
};

}  // namespace QuarnTest
