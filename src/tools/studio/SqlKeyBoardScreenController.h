// The SQL key pad: a horizontally scrolling grid of keys, one SQL word or
// symbol each, that types its label into the text input it was made for.
// The keyboard navigator makes it from the query screen's extra-keyboard
// entry and puts its view in place of the system keyboard. In a text view a
// key is followed by one separator and the caret stands after it; in a text
// field the key replaces the selection, without a separator. Positions
// count Unicode code points; a stale selection is clamped to the text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/screens/OrientationScreenController.h"

namespace Platform {
class Button;
class CollectionView;
class TextField;
class TextInputView;
class TextView;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class SqlKeyBoardScreenController : public OrientationScreenController {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_SqlKeyBoardScreenController";
  static constexpr const char* CellIdentifier = "SqlKeyCell";
  static constexpr int KeyTag = 100;
  static constexpr double KeyWidth = 80;
  static constexpr double KeyHeight = 30;
  static constexpr double Spacing = 5;
  static constexpr double GridHeight = 200;
  // What follows a key typed into a text view.
  static constexpr const char* Separator = " ";

  explicit SqlKeyBoardScreenController(const std::shared_ptr<Platform::View>& target);

  std::shared_ptr<Platform::CollectionView> KeyGrid;
  std::vector<std::string> Keys;
  // The input the keys type into; a gone input takes nothing.
  std::shared_ptr<Platform::View> Target() const { return target_.lock(); }

  // The 36 key labels, in order.
  static const std::vector<std::string>& KeyTexts();

  void LoadView() override;
  void InsertKey(const std::string& text);
  void OnKeyTouched(Platform::Button& button);
  static void InsertIntoTextField(Platform::TextField& field, const std::string& text);
  static void InsertIntoTextView(Platform::TextView& view, const std::string& text);

  static void Register(Platform::TypeRegistry& registry);

 private:
  void BuildKeyGrid();

  std::weak_ptr<Platform::View> target_;
};

}  // namespace QuarnLib
