// A one-line text field. Its delegate (held strongly) is asked before
// editing begins, before each user edit, on return and before editing
// ends; the field sends editing-did-begin, editing-changed (once per user
// edit) and editing-did-end. A disabled field cannot become first responder.
#pragma once

#include <memory>
#include <string>

#include "platform/TextInputView.h"
#include "platform/graphics/Font.h"

namespace Platform {

class Image;

class TextField;

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool ShouldBeginEditing(TextField& field) { return (void)field, true; }
  virtual void DidBeginEditing(TextField& field) { (void)field; }
  virtual bool ShouldChangeCharacters(TextField& field, TextRange range, const std::string& replacement) {
    return (void)field, (void)range, (void)replacement, true;
  }
  virtual bool ShouldReturn(TextField& field) { return (void)field, true; }
  virtual bool ShouldEndEditing(TextField& field) { return (void)field, true; }
  virtual void DidEndEditing(TextField& field) { (void)field; }
};

class TextField : public TextInputView {
 public:
  TextField();
  explicit TextField(const Rect& frame);

  const std::string& Placeholder() const { return Checked(placeholder_); }
  void SetPlaceholder(std::string placeholder) { Store(placeholder_, std::move(placeholder)); }
  const Platform::Font& Font() const { return Checked(font_); }
  void SetFont(const Platform::Font& font) { Store(font_, font); }
  const ColorPtr& TextColor() const { return Checked(textColor_); }
  void SetTextColor(ColorPtr color) { Store(textColor_, std::move(color)); }
  // The background image (recorded).
  const std::shared_ptr<const Platform::Image>& Background() const { return background_; }
  void SetBackground(std::shared_ptr<const Platform::Image> image) { background_ = std::move(image); }
  TextBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TextBorderStyle style) { borderStyle_ = style; }
  Platform::TextAlignment TextAlignment() const { return alignment_; }
  void SetTextAlignment(Platform::TextAlignment alignment) { alignment_ = alignment; }

  const std::shared_ptr<TextFieldDelegate>& Delegate() const { return Checked(delegate_); }
  void SetDelegate(std::shared_ptr<TextFieldDelegate> delegate) { Store(delegate_, std::move(delegate)); }

  // The return key: asks ShouldReturn; nothing resigns or moves by itself.
  void UserReturn() override;

 protected:
  bool ShouldBeginEditing() override;
  void DidBeginEditing() override;
  bool ShouldEndEditing() override;
  void DidEndEditing() override;
  bool ShouldChange(TextRange range, const std::string& replacement) override;
  void DidEdit() override;
  void ReleaseReferences() override;

 private:
  std::string placeholder_;
  Platform::Font font_ = Platform::Font::System(17);
  ColorPtr textColor_;
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
  std::shared_ptr<const Platform::Image> background_;
  Platform::TextAlignment alignment_ = Platform::TextAlignment::Left;
  std::shared_ptr<TextFieldDelegate> delegate_;
};

}  // namespace Platform
