#include "support/ShellTestApp.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "platform/Bundle.h"
#include "platform/RecordBuilder.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/app/ShellTypes.h"
#include "shell/theme/UIHelper.h"
#include "toolkit/AppPaths.h"

namespace QuarnTest {

using namespace QuarnLib;

const Platform::RecordDescriptor& TestRow::Describe() {
  static const auto d = Platform::RecordBuilder<TestRow>("TestRow")
                            .Int32("Id", &TestRow::Id)
                            .OptionalText("Name", &TestRow::Name)
                            .OptionalText("City", &TestRow::City)
                            .OptionalText("Image", &TestRow::Image)
                            .Build();
  return d;
}

// One map for the whole process. TestListModel::Setup() reads it with operator[], so a model
// nobody set up gets an empty default entry instead of failing. References to entries stay valid
// while others are added, but not after the fixture clears the map.
std::map<std::string, TestListSetup>& TestLists() {
  static std::map<std::string, TestListSetup> lists;
  return lists;
}

std::vector<std::string>& TestLog() {
  static std::vector<std::string> log;
  return log;
}

void TestListModel::Load(const std::shared_ptr<ChildParameter>&) {
  // The pointers are copied, not the rows: the list shows the very TestRow objects the test holds
  // in its setup.
  std::vector<ObjectPtr> rows(Setup().Rows.begin(), Setup().Rows.end());
  ResultTable = Setup().Table;
  // A list without rows of its own shows the rows of its result table.
  if (rows.empty() && ResultTable)
    for (const auto& row : ResultTable->Rows) rows.push_back(std::make_shared<ResultRowItem>(row));
  SetRows(rows);
}

// A row that is no TestRow, such as one made from the result table, gets a tile without name or
// image that still carries the item.
std::shared_ptr<TileItem> TestListModel::GetTileItem(int index) {
  auto item = GetItem(index);
  auto row = std::dynamic_pointer_cast<TestRow>(item);
  if (!row) return std::make_shared<TileItem>(std::nullopt, std::nullopt, item);
  return std::make_shared<TileItem>(row->Name, row->Image, row);
}

// Finds the filter anywhere in the name, ignoring case: "ER" matches "Berlin". An empty filter
// matches every row, and a row without a name matches no other filter.
bool TestListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto row = std::dynamic_pointer_cast<TestRow>(item);
  std::string name = row && row->Name ? *row->Name : "";
  auto lower = [](std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  return lower(name).find(lower(filter)) != std::string::npos;
}

void TestListModel::OnRowSelected(int index) {
  // The line is logged before the test's function runs, so what that function logs comes after it.
  TestLog().push_back(typeName_ + " row " + std::to_string(index));
  if (Setup().OnRowSelected) Setup().OnRowSelected(*this, index);
}

// The add, edit and numbered handlers all end here. For a model "Orders" without a screen, code 3
// logs "Orders code 3 action -1".
void TestListModel::Ran(int32_t code) {
  auto screen = Screen();
  TestLog().push_back(typeName_ + " code " + std::to_string(code) + " action " +
                      std::to_string(screen ? screen->ActionCode : -1));
  if (Setup().OnCommand) Setup().OnCommand(*this, code);
}

// The pages come from the result table, so a model without one offers none. Indexes count from 0
// while titles and log lines count from 1: index 0 is "p1" and logs "page 1".
int TestListModel::NumberOfItems(HorizontalPickerView&) { return ResultTable ? ResultTable->PageCount : 0; }

std::string TestListModel::TitleForItem(HorizontalPickerView&, int index) {
  return "p" + std::to_string(index + 1);
}

void TestListModel::DidSelectItem(HorizontalPickerView&, int index) {
  TestLog().push_back(typeName_ + " page " + std::to_string(index + 1));
}

void TestDetailScreen::SetItem(const std::shared_ptr<Platform::Object>& item) {
  DetailScreenController::SetItem(item);
  auto row = std::dynamic_pointer_cast<TestRow>(item);
  // An item that is no TestRow, or one without a name, gives "Detail ?".
  TitleText = "Detail " + (row && row->Name ? *row->Name : std::string("?"));
  SetTitle(TitleText);
}

void RegisterShellTestTypes(const std::vector<std::string>& modelNames) {
  auto& registry = Platform::TypeRegistry::App();
  // The registry outlives a single test, so the delegate's type name tells whether the shell's
  // types are already in it.
  if (!registry.Has(QuarnLibApplication::AppDelegateTypeName)) RegisterShellTypes(registry);
  for (const auto& name : modelNames) {
    // A real type of that name (registered by the shell) is used as it is.
    if (registry.CanCreate(name)) continue;
    auto& entry = registry.Register<TestListModel>(StandInName(name), BaseListModel::TypeName).WithFactory([name] {
      return std::make_shared<TestListModel>(name);
    });
    registry.SubstituteForTest(name, StandInName(name));
    // Methods found by name: each runs the test's function of that name.
    for (const char* method : {"PickChild", "OpenRow", "RunCode"})
      entry.WithMethod(method, method == std::string("RunCode") ? 1 : 0,
                       [method](Platform::Object& self, const std::vector<Platform::Value>& arguments) {
                         // The cast relies on the method being registered on a TestListModel
                         // entry.
                         auto& model = static_cast<TestListModel&>(self);
                         TestLog().push_back(model.TypeNameOf() + " method " + method +
                                             (arguments.empty() ? "" : " " + arguments.front().dump()));
                         auto found = model.Setup().Methods.find(method);
                         // A method the test gave no function is still logged and answers with a
                         // default Value.
                         return found == model.Setup().Methods.end() ? Platform::Value() : found->second(model);
                       });
  }
  if (!registry.Has(TestDetailScreen::TypeName))
    registry.Register<TestDetailScreen>(TestDetailScreen::TypeName, DetailScreenController::TypeName)
        .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) {
          // The form is made for the screen that owns it, so the owner has to be a
          // BaseScreenController.
          return std::make_shared<TestDetailScreen>(Platform::CheckedCast<BaseScreenController>(owner));
        });
  if (!registry.CanCreate(TypeNames::BridgeDetailScreenController))
    registry.SubstituteForTest(TypeNames::BridgeDetailScreenController, TestDetailScreen::TypeName);
}

std::string StandInName(const std::string& name) { return "StandIn." + name; }

// Starts each test from the same global state, since lists, log, catalogues, colours and flags
// live as long as the process. The log is cleared here and not in TearDown.
void ShellDriverTest::SetUp() {
  DriverFixture::SetUp();
  TestLists().clear();
  TestLog().clear();
  NodeCatalogs::Clear();
  UIHelper::ResetColorCacheForTest();
  AppUtil::SetCompactNavigation(false);
  AppUtil::SetOffersExtraKinds(false);
  Platform::Bundle::Main().Reset();
}

void ShellDriverTest::TearDown() {
  // The driver goes down first, while the lists its models read through Setup() are still filled.
  DriverFixture::TearDown();
  TestLists().clear();
  NodeCatalogs::Clear();
  UIHelper::ResetColorCacheForTest();
  Platform::Bundle::Main().Reset();
  // The launch pointed the log at this test's sandbox, which is gone now.
  QuarnLib::Toolkit::AppPaths::SetBaseFolder(std::nullopt);
}

void ShellDriverTest::LaunchApp(const Platform::DeviceProfile& profile) {
  Launch(QuarnLibApplication::AppDelegateTypeName, profile);
}

}  // namespace QuarnTest
