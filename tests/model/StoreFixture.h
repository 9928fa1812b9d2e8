// A local store in a fresh temporary folder with an in-memory key store.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "model/store/AppSettings.h"
#include "model/store/ChartDefinition.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/KeyStore.h"
#include "support/TempFolder.h"

namespace QuarnTest {

// A connection with every field but the secrets filled in.
inline QuarnLib::ConnectionProfile ConnectionOf(int32_t kind, const std::string& name) {
  QuarnLib::ConnectionProfile p;
  p.Kind = kind;
  p.Name = name;
  p.Host = "db.example";
  p.Port = 5432;
  p.Database = "sales";
  p.UserName = "admin";
  return p;
}

// A chart that passes every check.
inline QuarnLib::ChartDefinition ValidChart(int32_t key, const std::string& table, const std::string& name) {
  QuarnLib::ChartDefinition chart;
  chart.Key = key;
  chart.TableName = table;
  chart.Name = name;
  chart.ChartType = "Column";
  chart.XColumn = "x";
  chart.YColumn1 = "y";
  chart.Aggregate = "Sum";
  return chart;
}

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    keys = std::make_shared<Platform::MemoryKeyStore>();
    Platform::KeyStore::SetCurrent(keys);
    QuarnLib::AppSettings defaults;
    defaults.BackgroundName = "Ninth";
    defaults.PageSize = 20;
    defaults.ShowStatusBar = true;
    settings = QuarnLib::LocalStore::Init(folder.Path(), defaults);
  }
  void TearDown() override { Platform::KeyStore::SetCurrent(nullptr); }

  TempFolder folder;
  std::shared_ptr<Platform::MemoryKeyStore> keys;
  std::shared_ptr<QuarnLib::AppSettings> settings;
};

}  // namespace QuarnTest
