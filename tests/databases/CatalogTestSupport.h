// Shared set-up of the catalogue tests: the catalogued kinds with their tables,
// parents made of a node, and a fixture that registers the catalogues and
// restores the navigation mode and screen afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "databases/DatabaseCatalogs.h"
#include "databases/access/AccessNodeCatalog.h"
#include "databases/catalog/CatalogRows.h"
#include "databases/db2/DB2NodeCatalog.h"
#include "databases/mongodb/MongoDBNodeCatalog.h"
#include "databases/mysql/MySqlNodeCatalog.h"
#include "databases/oracle/OracleNodeCatalog.h"
#include "databases/postgresql/PostgreSqlNodeCatalog.h"
#include "databases/sqlserver/SqlServerNodeCatalog.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "model/store/AppSettings.h"
#include "platform/Application.h"
#include "platform/DeviceProfile.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"

namespace CatalogTest {

using namespace QuarnLib;
using Parent = std::shared_ptr<ChildParameter>;

// A catalogued kind: its kind row, its tables and its catalogue.
struct Kind {
  const KindInfo* Info;
  CatalogTables Tables;
  std::shared_ptr<DatabaseNodeDescriptor> (*GetNode)(const std::string& name, const Parent& parent);
  std::size_t NodeCount;
  std::size_t CommandCount;
};

inline std::shared_ptr<DatabaseNodeDescriptor> SqlServerGet(const std::string& name, const Parent& parent) {
  return SqlServerNodeCatalog::GetNode(name, parent);
}
inline std::shared_ptr<DatabaseNodeDescriptor> PostgreSqlGet(const std::string& name, const Parent& parent) {
  return PostgreSqlNodeCatalog::GetNode(name, parent);
}

inline std::shared_ptr<DatabaseNodeDescriptor> MySqlGet(const std::string& name, const Parent& parent) {
  return MySqlNodeCatalog::GetNode(name, parent);
}

inline std::shared_ptr<DatabaseNodeDescriptor> OracleGet(const std::string& name, const Parent& parent) {
  return OracleNodeCatalog::GetNode(name, parent);
}

inline std::shared_ptr<DatabaseNodeDescriptor> AccessGet(const std::string& name, const Parent& parent) {
  return AccessNodeCatalog::GetNode(name, parent);
}

inline std::shared_ptr<DatabaseNodeDescriptor> DB2Get(const std::string& name, const Parent& parent) {
  return DB2NodeCatalog::GetNode(name, parent);
}

inline std::shared_ptr<DatabaseNodeDescriptor> MongoDBGet(const std::string& name, const Parent& parent) {
  return MongoDBNodeCatalog::GetNode(name, parent);
}

inline std::vector<Kind> Kinds() {
  return {{&KindTable::SqlServer, SqlServerNodeCatalog::Tables(), &SqlServerGet, 69, 53},  // the table-data node pages the rows
          {&KindTable::PostgreSql, PostgreSqlNodeCatalog::Tables(), &PostgreSqlGet, 29, 23},  // the table-data node pages the rows
          {&KindTable::MySql, MySqlNodeCatalog::Tables(), &MySqlGet, 27, 21},  // the table-data node pages the rows
          {&KindTable::Oracle, OracleNodeCatalog::Tables(), &OracleGet, 35, 29},  // the table-data node pages the rows
          {&KindTable::Access, AccessNodeCatalog::Tables(), &AccessGet, 18, 14},  // the table-data node pages the rows
          {&KindTable::DB2, DB2NodeCatalog::Tables(), &DB2Get, 37, 29},
          {&KindTable::MongoDB, MongoDBNodeCatalog::Tables(), &MongoDBGet, 10, 6}};
}

// The parameter a screen showing `node` hands to the screens it opens.
inline Parent ParentOf(std::shared_ptr<NodeDescriptor> node, const Parent& above = nullptr) {
  auto parent = std::make_shared<ChildParameter>();
  parent->Node = std::move(node);
  parent->Parent = above;
  return parent;
}

// A parent whose node has only a name and a kind.
inline Parent ParentNamed(const std::string& name, std::string_view kind) {
  auto node = std::make_shared<NodeDescriptor>();
  node->Name = name;
  node->KindName = std::string(kind);
  return ParentOf(node);
}

inline std::set<std::string> CatalogNodeNames(const CatalogTables& tables) {
  std::set<std::string> names;
  for (const NodeRow& row : tables.Nodes) names.emplace(row.Name);
  return names;
}

// True when the node factory builds `name` itself (an application node).
inline bool IsApplicationNode(const std::string& name) {
  return NodeFactory::GetNode(name, nullptr)->Title.has_value();
}

class CatalogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    application_ = std::make_shared<QuarnLibApplication>();
    application_->Settings = std::make_shared<AppSettings>();
    NodeCatalogs::Clear();
    RegisterDatabaseCatalogs();
    AppUtil::SetCompactNavigation(false);
    SetScreenWidth(Platform::DeviceProfile::Phone().PortraitSize.Width);
  }
  void TearDown() override {
    NodeCatalogs::Clear();
    AppUtil::SetCompactNavigation(false);
    Platform::Application::Shared().SetProfile(Platform::DeviceProfile::Phone());
  }
  // The main screen's width in portrait, in points.
  static void SetScreenWidth(double width) {
    auto profile = Platform::DeviceProfile::Phone();
    profile.PortraitSize.Width = width;
    Platform::Application::Shared().SetProfile(profile);
  }
  std::shared_ptr<QuarnLibApplication> application_;
};

}  // namespace CatalogTest
