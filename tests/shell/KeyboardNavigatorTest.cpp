// The keyboard navigator's extra keyboards: one titled toolbar button per
// keyboard the screen offers (tags 1000 + k), each made once for the input
// it first served, and a second tap gives the system keyboard back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/TextField.h"
#include "platform/Toolbar.h"
#include "platform/TypeRegistry.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;

namespace {

// An extra keyboard: it serves the input it was made for (held weakly, as
// the input shows the keyboard).
class TestKeyboard : public Platform::ViewController {
 public:
  explicit TestKeyboard(const std::shared_ptr<Platform::Object>& input) : Input(input) {}
  std::weak_ptr<Platform::Object> Input;
};

// What a screen offers the navigator: two fields and two keyboards.
class TwoFieldOwner : public KeyboardNavigationOwner {
 public:
  std::vector<std::shared_ptr<Platform::TextInputView>> Inputs;
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override { return Inputs; }
  std::vector<CustomKeyboard> CustomKeyboards() override {
    return {{"SQL", "NavigatorTestSqlKeyboard"}, {"Digits", "NavigatorTestDigitKeyboard"}};
  }
  void ShowRow(int) override {}
  std::shared_ptr<Platform::View> NavigationContainer() override { return nullptr; }
};

class KeyboardNavigatorTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    auto& registry = Platform::TypeRegistry::App();
    for (const char* name : {"NavigatorTestSqlKeyboard", "NavigatorTestDigitKeyboard"}) {
      registry.Register<TestKeyboard>(name).WithArgumentFactory(
          [name](const std::shared_ptr<Platform::Object>& input) -> std::shared_ptr<Platform::Object> {
            Made().push_back({name, input.get()});
            return std::make_shared<TestKeyboard>(input);
          });
    }
  }
  // Each keyboard made: its type and the input it was made for.
  using Making = std::pair<std::string, const Platform::Object*>;
  static std::vector<Making>& Made() {
    static std::vector<Making> made;
    return made;
  }
};

TEST_F(KeyboardNavigatorTest, ExtraKeyboardsAreTaggedFrom1000AndASecondTapGivesTheSystemKeyboardBack) {
  Made().clear();
  LaunchApp();
  auto owner = std::make_shared<TwoFieldOwner>();
  std::shared_ptr<KeyBoardNagivator> navigator;
  Driver().Run([&] {
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
    auto view = navigation->TopViewController()->View();
    for (int i = 0; i < 2; ++i) {
      auto field = std::make_shared<Platform::TextField>(Platform::Rect{20, 120.0 + 40 * i, 200, 30});
      field->SetTag(100 + i);
      view->AddSubview(field);
      owner->Inputs.push_back(field);
    }
    navigator = KeyBoardNagivator::Create(owner, false);
    owner->Inputs[0]->BecomeFirstResponder();
  });
  auto first = owner->Inputs[0], second = owner->Inputs[1];

  // The toolbar: previous, next, one titled button per keyboard, hide.
  std::vector<int> tags;
  for (const auto& item : navigator->Toolbar()->Items())
    if (item->Tag() >= KeyBoardNagivator::KeyboardTagBase) tags.push_back(item->Tag());
  EXPECT_EQ(tags, (std::vector<int>{1000, 1001}));
  auto scene = Scene();
  EXPECT_EQ(scene.AccessoryItems, (std::vector<std::string>{"Previous", "Next", "SQL", "Digits", "Hide keyboard"}))
      << scene.Render();
  EXPECT_EQ(scene.Keyboard, "system");

  struct Step {
    const char* tap;
    std::shared_ptr<Platform::TextInputView> input;
    int keyboard;  // the extra keyboard the input shows, -1 for the system one
  };
  const std::vector<Step> steps = {
      {"acc:SQL", first, 0},     {"acc:SQL", first, -1},          {"acc:Digits", first, 1},
      {"acc:SQL", first, 0},     {"acc:Next", second, -1},   {"acc:SQL", second, 0},
      {"acc:SQL", second, -1},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(std::to_string(i) + " " + step.tap);
    ASSERT_TRUE(Tap(step.tap).Ok);
    scene = Scene();
    EXPECT_TRUE(step.input->IsFirstResponder()) << scene.Render();
    EXPECT_EQ(scene.Keyboard, step.keyboard < 0 ? "system" : "custom");
    auto expected = step.keyboard < 0 ? nullptr : navigator->KeyboardViews().at(step.keyboard);
    EXPECT_EQ(step.input->InputView(), expected);
  }
  // Each keyboard was made once, for the input it first served.
  EXPECT_EQ(Made(),
            (std::vector<Making>{{"NavigatorTestSqlKeyboard", first.get()}, {"NavigatorTestDigitKeyboard", first.get()}}));

  // With no input being edited a keyboard button changes nothing.
  ASSERT_TRUE(Tap("acc:Hide keyboard").Ok);
  Driver().Run([&] { navigator->ToggleKeyboard(KeyBoardNagivator::KeyboardTagBase); });
  EXPECT_EQ(first->InputView(), navigator->KeyboardViews().at(0));
  EXPECT_EQ(second->InputView(), nullptr);
  EXPECT_EQ(Scene().Keyboard, "");
}

}  // namespace
