/*
 * Builds a grid of SQL keys and types the label of a pressed key into the target input. LoadView
 * makes the grid and fills Keys, from which the grid's source titles its cells. A press goes from
 * the cell's button to OnKeyTouched, then through the main thread to InsertKey, which picks the
 * insertion by the kind of input. Keyboard, target and button are held weakly along this path, so
 * a press that arrives after one of them is gone has no effect.
 */
#include "tools/studio/SqlKeyBoardScreenController.h"

#include "platform/Button.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/graphics/Color.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/theme/ThemedControls.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

using Keyboard = SqlKeyBoardScreenController;

// The grid's data source, holding the keyboard weakly (the grid is its view).
class KeyGridSource : public Platform::Object, public Platform::CollectionViewDataSource,
                      public Platform::CollectionViewDelegate {
 public:
  explicit KeyGridSource(const std::shared_ptr<Keyboard>& keyboard) : keyboard_(keyboard) {}

  int NumberOfItems(Platform::CollectionView&, int) override {
    auto keyboard = keyboard_.lock();
    return keyboard ? static_cast<int>(keyboard->Keys.size()) : 0;
  }

  std::shared_ptr<Platform::CollectionViewCell> CellForItem(Platform::CollectionView& collection,
                                                            Platform::IndexPath path) override {
    auto cell = collection.DequeueReusableCell(Keyboard::CellIdentifier, path);
    auto keyboard = keyboard_.lock();
    if (!keyboard) return cell;
    // A reused cell already carries its button, found by tag; adding one each time would stack
    // buttons in the cell.
    auto button = std::dynamic_pointer_cast<Platform::Button>(cell->ViewWithTag(Keyboard::KeyTag));
    if (!button) {
      auto key = std::make_shared<ImageButton>(Keyboard::KeyTag,
                                               Platform::Rect{0, 0, Keyboard::KeyWidth, Keyboard::KeyHeight});
      // The button owns this handler, so a strong pointer to the button in it would be a cycle
      // that keeps both alive.
      std::weak_ptr<Keyboard> weak = keyboard;
      std::weak_ptr<Platform::Button> weakKey = key;
      key->AddTarget(
          [weak, weakKey] {
            auto self = weak.lock();
            auto pressed = weakKey.lock();
            if (self && pressed) self->OnKeyTouched(*pressed);
          },
          Platform::ControlEvent::TouchUpInside);
      cell->SetBackgroundColor(Platform::Color::Clear());
      cell->AddSubview(key);
      UIHelper::StyleButton(*key);
      button = key;
    }
    const auto row = static_cast<std::size_t>(path.Item());
    // The title is set on each pass because a reused cell still shows its earlier key, and the
    // title is also the text that gets typed.
    if (row < keyboard->Keys.size()) button->SetTitle(keyboard->Keys[row], Platform::ControlState::Normal);
    return cell;
  }

 private:
  std::weak_ptr<Keyboard> keyboard_;
};

}  // namespace

SqlKeyBoardScreenController::SqlKeyBoardScreenController(const std::shared_ptr<Platform::View>& target)
    : target_(target) {}

const std::vector<std::string>& SqlKeyBoardScreenController::KeyTexts() {
  // Built once and shared by all keyboards; LoadView copies it, so changing one keyboard's Keys
  // leaves this list as it is.
  static const std::vector<std::string> keys = {
      "SELECT", "*",        "FROM",   "WHERE",    "AND",     "OR",          "NOT",    "NULL",   "IS",
      "IN",     "LIKE",     "BETWEEN", "ORDER BY", "GROUP BY", "HAVING",     "DISTINCT", "AS",   "JOIN",
      "LEFT JOIN", "ON",    "INSERT INTO", "VALUES", "UPDATE", "SET",        "DELETE", "CREATE", "TABLE",
      "VIEW",   "FUNCTION", "TRIGGER", "INDEX",   "SCHEMA",  "COUNT(*)",    "DATABASE", "=",    ";"};
  return keys;
}

void SqlKeyBoardScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<SqlKeyBoardScreenController>(TypeName).WithArgumentFactory(
      [](const std::shared_ptr<Platform::Object>& argument) -> std::shared_ptr<Platform::Object> {
        // An argument that is not a view casts to null, which gives a keyboard without a target
        // whose keys type nothing.
        return std::make_shared<SqlKeyBoardScreenController>(std::dynamic_pointer_cast<Platform::View>(argument));
      });
}

void SqlKeyBoardScreenController::LoadView() {
  BuildKeyGrid();
  // The source reads Keys through the keyboard whenever the grid asks, so filling them after the
  // grid is built is enough, as long as it happens before the grid is shown.
  Keys = KeyTexts();
  SetView(KeyGrid);
}

void SqlKeyBoardScreenController::BuildKeyGrid() {
  auto layout = std::make_shared<Platform::CollectionViewFlowLayout>();
  layout->SetScrollDirection(Platform::ScrollDirection::Horizontal);
  layout->SetSectionInset({Spacing, Spacing, Spacing, Spacing});
  layout->SetMinimumInteritemSpacing(Spacing);
  layout->SetMinimumLineSpacing(Spacing);
  // With horizontal scrolling the keys fill columns from top to bottom. At a height of 200, five
  // keys take 5 + 5*30 + 4*5 + 5 = 180 and a sixth would need 215, so 36 keys make eight columns.
  layout->SetItemSize({KeyWidth, KeyHeight});
  KeyGrid = std::make_shared<Platform::CollectionView>(Platform::Rect{0, 0, UIHelper::ScreenWidth(), GridHeight},
                                                       layout);
  KeyGrid->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth);
  KeyGrid->RegisterClassForCell([] { return std::make_shared<Platform::CollectionViewCell>(); }, CellIdentifier);
  // One object serves as data source and delegate. SelfAs needs the keyboard to be owned by a
  // shared pointer already, so the grid is built in LoadView and not in the constructor.
  auto source = std::make_shared<KeyGridSource>(SelfAs<Keyboard>());
  KeyGrid->SetDataSource(source);
  KeyGrid->SetDelegate(source);
  auto application = QuarnLibApplication::Current();
  if (application && application->Theme) KeyGrid->SetBackgroundColor(application->Theme->CellBackColor);
}

void SqlKeyBoardScreenController::OnKeyTouched(Platform::Button& button) {
  std::weak_ptr<Keyboard> weak = SelfAs<Keyboard>();
  // The title is copied now because the button's cell may show another key by the time the main
  // thread runs the insertion.
  const std::string title = button.Title();
  AppUtil::RunOnMainThread([weak, title] {
    if (auto self = weak.lock()) self->InsertKey(title);
  });
}

void SqlKeyBoardScreenController::InsertKey(const std::string& text) {
  auto target = Target();
  // A target that is gone, or is neither a text view nor a text field, fails both casts and the
  // key is dropped.
  if (auto view = std::dynamic_pointer_cast<Platform::TextView>(target))
    InsertIntoTextView(*view, text);
  else if (auto field = std::dynamic_pointer_cast<Platform::TextField>(target))
    InsertIntoTextField(*field, text);
}

void SqlKeyBoardScreenController::InsertIntoTextField(Platform::TextField& field, const std::string& text) {
  field.InsertText(text);
}

void SqlKeyBoardScreenController::InsertIntoTextView(Platform::TextView& view, const std::string& text) {
  view.SetScrollEnabled(false);
  const std::string old = view.Text();
  if (old.empty()) {
    view.SetText(text + Separator);
  } else {
    // The clamp keeps the location inside the present text, so the replacement below cannot start
    // past its end.
    const Platform::TextRange range = Platform::Utf8::Clamp(old, view.SelectedRange());
    // The range has length zero, so selected text is kept and the key goes in front of it.
    view.SetText(Platform::Utf8::Replace(old, {range.Location, 0}, text + Separator));
    // The 1 is the length of Separator and must change with it. With "SELECT a" and the caret at
    // 7, the key "*" gives "SELECT * a" and the caret moves to 7 + 1 + 1 = 9, just before the "a".
    view.SetSelectedRange({range.Location + Platform::Utf8::Length(text) + 1, 0});
  }
  // Scrolling ends up enabled whatever it was before the key.
  view.SetScrollEnabled(true);
}

}  // namespace QuarnLib
