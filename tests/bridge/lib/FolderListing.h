// The bridge's folder listing for the remote file browser: the folders,
// then the files, of one folder below a root of the test's own making, as
// one table (Name, DataType "Folder" or "File", FullPath). The listing's
// parameters are [token, path, proposed name]; an empty path lists the
// root, and a path outside the root is refused. ReadFile [token, path]
// answers the Base64 of one file's bytes below the same root (at most
// MaxReadBytes). Both check their token first, as every other call does: a
// login token or a connection token made under one, of the bridge's login.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {
class BridgeOperationRegistry;
class DataTable;
}  // namespace Platform

namespace QuarnTest {

class LoginTokens;

class FolderListing {
 public:
  static constexpr const char* TypeName = "Quarn.Bridge.FileSystem";
  static constexpr const char* MethodName = "ListFolder";
  static constexpr const char* ReadMethodName = "ReadFile";
  static constexpr std::uintmax_t MaxReadBytes = 16u << 20;

  FolderListing(std::string root, std::shared_ptr<const LoginTokens> tokens)
      : root_(std::move(root)), tokens_(std::move(tokens)) {}

  // `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);
  std::shared_ptr<Platform::DataTable> List(const std::string& path) const;
  // The file's bytes as Base64; ArgumentError outside the root, for a
  // folder and above the size cap.
  std::string Read(const std::string& path) const;
  // The [path, proposed name] of every listing asked for.
  std::vector<std::vector<std::string>> Requests() const;

 private:
  std::string root_;
  std::shared_ptr<const LoginTokens> tokens_;
  mutable std::mutex mutex_;
  std::vector<std::vector<std::string>> requests_;
};

}  // namespace QuarnTest
