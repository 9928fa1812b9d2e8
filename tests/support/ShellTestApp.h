// Small stand-ins for the models and forms of later areas, so that the
// shell's screens can be launched and driven before those areas exist. Each
// stand-in is registered under a name of its own and created in place of
// the name the shell's nodes give; the production name stays unregistered,
// so a stand-in never hides a missing type. Each test sets up what a model
// shows and does before the screen is made.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Record.h"
#include "shell/lists/BaseListModel.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/grid/GridAdapter.h"
#include "shell/forms/HorizontalPickerView.h"
#include "shell/menus/MenuChoice.h"
#include "support/DriverFixture.h"

namespace QuarnTest {

// One row of the test lists.
class TestRow : public Platform::Record {
 public:
  TestRow() = default;
  TestRow(int32_t id, std::string name, std::string city) : Id(id), Name(std::move(name)), City(std::move(city)) {}
  int32_t Id = 0;
  std::optional<std::string> Name;
  std::optional<std::string> City;
  std::optional<std::string> Image;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

// A row of a menu: it stands for the node it opens.
class TestChoiceRow : public TestRow, public QuarnLib::MenuChoice {
 public:
  TestChoiceRow(int32_t id, std::string name, std::shared_ptr<QuarnLib::NodeDescriptor> node)
      : TestRow(id, std::move(name), ""), Node(std::move(node)) {}
  std::shared_ptr<QuarnLib::NodeDescriptor> Node;
  std::shared_ptr<QuarnLib::NodeDescriptor> ChoiceNode() const override { return Node; }
};

class TestListModel;

// What one model type shows and does.
struct TestListSetup {
  std::vector<std::shared_ptr<TestRow>> Rows;
  std::optional<std::string> Title;
  // The columns (titles, keys and widths in characters).
  std::vector<std::string> ColumnTitles = {"Id", "Name", "City"};
  std::vector<std::string> ColumnKeys = {"Id", "Name", "City"};
  std::vector<int32_t> ColumnWidths = {4, 12, 10};
  // A result table for paging (its PageCount and PageNumber count).
  std::shared_ptr<QuarnLib::ResultTable> Table;
  // Runs for every command the model's handlers run, after the log line.
  std::function<void(TestListModel& model, int32_t code)> OnCommand;
  std::function<void(TestListModel& model, int row)> OnRowSelected;
  // Methods the model offers by name (child-node and open methods).
  std::map<std::string, std::function<Platform::Value(TestListModel& model)>> Methods;
};

// By model type name; cleared by the fixture.
std::map<std::string, TestListSetup>& TestLists();
// "<model> code <c> action <screen's ActionCode>", "<model> page <p>", ...
std::vector<std::string>& TestLog();

class TestListModel : public QuarnLib::BaseListModel,
                      public QuarnLib::HorizontalPickerDataSource,
                      public QuarnLib::HorizontalPickerDelegate {
 public:
  explicit TestListModel(std::string typeName) : typeName_(std::move(typeName)) {}
  const std::string& TypeNameOf() const { return typeName_; }
  TestListSetup& Setup() { return TestLists()[typeName_]; }

  void Load(const std::shared_ptr<QuarnLib::ChildParameter>& parent) override;
  std::optional<std::string> Title() override { return Setup().Title; }
  std::shared_ptr<QuarnLib::TileItem> GetTileItem(int index) override;
  bool Match(const QuarnLib::ObjectPtr& item, const std::string& filter) override;
  std::vector<std::string> ColumnTitles() override { return Setup().ColumnTitles; }
  std::vector<std::string> ColumnKeys() override { return Setup().ColumnKeys; }
  std::vector<int32_t> ColumnWidths() override { return Setup().ColumnWidths; }
  void OnRowSelected(int index) override;

  void OnAdd() override { Ran(1); }
  void OnEdit() override { Ran(2); }
  void OnCode3() override { Ran(3); }
  void OnCode4() override { Ran(4); }
  void OnCode13() override { Ran(13); }
  void OnCode19() override { Ran(19); }
  void OnCode30(const QuarnLib::ObjectPtr&) override { Ran(30); }

  int NumberOfItems(QuarnLib::HorizontalPickerView& picker) override;
  std::string TitleForItem(QuarnLib::HorizontalPickerView& picker, int index) override;
  void DidSelectItem(QuarnLib::HorizontalPickerView& picker, int index) override;

 private:
  void Ran(int32_t code);
  std::string typeName_;
};

// A form that shows the item it was given.
class TestDetailScreen : public QuarnLib::DetailScreenController {
 public:
  static constexpr const char* TypeName = "TestDetailScreen";
  using DetailScreenController::DetailScreenController;
  void SetItem(const std::shared_ptr<Platform::Object>& item) override;
};

// The shell's types (once per process), a stand-in list model for each of
// `modelNames` the shell does not register itself, and the stand-in form
// for the root's detail type.
void RegisterShellTestTypes(const std::vector<std::string>& modelNames);
// The name a stand-in for `name` is registered under.
std::string StandInName(const std::string& name);

// Driver tests of the shell: a fresh registry of stand-ins, the all-kinds
// build, no catalogues, and an empty colour cache per test.
class ShellDriverTest : public DriverFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Launches the application's delegate.
  void LaunchApp(const Platform::DeviceProfile& profile = Platform::DeviceProfile::Phone());
};

}  // namespace QuarnTest
