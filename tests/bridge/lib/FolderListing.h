// The bridge's folder listing for the remote file browser: the folders,
// then the files, of one folder below a root of the test's own making, as
// one table (Name, DataType "Folder" or "File", FullPath). The listing's
// parameters are [token, path, proposed name]; an empty path lists the
// root, and a path outside the root is refused.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {
class BridgeOperationRegistry;
class DataTable;
}  // namespace Platform

namespace QuarnTest {

class FolderListing {
 public:
  static constexpr const char* TypeName = "Quarn.Bridge.FileSystem";
  static constexpr const char* MethodName = "ListFolder";

  explicit FolderListing(std::string root) : root_(std::move(root)) {}

  // `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);
  std::shared_ptr<Platform::DataTable> List(const std::string& path) const;
  // The [path, proposed name] of every listing asked for.
  std::vector<std::vector<std::string>> Requests() const;

 private:
  std::string root_;
  mutable std::mutex mutex_;
  std::vector<std::vector<std::string>> requests_;
};

}  // namespace QuarnTest
