// A search bar (44 high). Tapping it asks the delegate's should-begin;
// each user edit calls TextDidChange (never a change in code); its Cancel
// button can be tapped only while shown, and tapping it does not resign by
// itself: the delegate does. The return key is the search key: it tells the
// delegate, and does not resign by itself either.
#pragma once

#include <memory>
#include <string>

#include "platform/TextInputView.h"

namespace Platform {

class Button;
class Image;
using ImagePtr = std::shared_ptr<const Image>;
class SearchBar;

class SearchBarDelegate {
 public:
  virtual ~SearchBarDelegate() = default;
  virtual bool ShouldBeginEditing(SearchBar& bar) { return (void)bar, true; }
  virtual bool ShouldEndEditing(SearchBar& bar) { return (void)bar, true; }
  virtual void CancelButtonClicked(SearchBar& bar) { (void)bar; }
  // The keyboard's search (return) key.
  virtual void SearchButtonClicked(SearchBar& bar) { (void)bar; }
  virtual void TextDidChange(SearchBar& bar, const std::string& text) { (void)bar, (void)text; }
};

class SearchBar : public TextInputView {
 public:
  SearchBar();
  explicit SearchBar(const Rect& frame);

  const std::string& Placeholder() const { return Checked(placeholder_); }
  void SetPlaceholder(std::string placeholder) { Store(placeholder_, std::move(placeholder)); }
  bool ShowsCancelButton() const;
  void SetShowsCancelButton(bool shows, bool animated = false);
  // The Cancel button (a subview, hidden unless shown).
  const std::shared_ptr<Button>& CancelButton() const { return cancel_; }

  const std::shared_ptr<SearchBarDelegate>& Delegate() const { return Checked(delegate_); }
  void SetDelegate(std::shared_ptr<SearchBarDelegate> delegate) { Store(delegate_, std::move(delegate)); }

  // Styling (recorded).
  const ColorPtr& BarTintColor() const { return barTint_; }
  void SetBarTintColor(ColorPtr color) { barTint_ = std::move(color); }
  const ImagePtr& BackgroundImage() const { return background_; }
  void SetBackgroundImage(ImagePtr image) { background_ = std::move(image); }
  const ColorPtr& SearchFieldBackgroundColor() const { return fieldBackground_; }
  void SetSearchFieldBackgroundColor(ColorPtr color) { fieldBackground_ = std::move(color); }
  const ColorPtr& SearchFieldTextColor() const { return fieldText_; }
  void SetSearchFieldTextColor(ColorPtr color) { fieldText_ = std::move(color); }

  void LayoutSubviews() override;
  // The search key.
  void UserReturn() override;

 protected:
  bool ShouldBeginEditing() override;
  bool ShouldEndEditing() override;
  void DidEdit() override;
  void ReleaseReferences() override;

 private:
  void Setup();

  std::string placeholder_;
  std::shared_ptr<Button> cancel_;
  std::shared_ptr<SearchBarDelegate> delegate_;
  ColorPtr barTint_;
  ImagePtr background_;
  ColorPtr fieldBackground_;
  ColorPtr fieldText_;
};

}  // namespace Platform
