// What a controller shows in the navigation bar: its title and its left and
// right bar button items.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"

namespace Platform {

class BarButtonItem;
class View;

class NavigationItem : public Object {
 public:
  explicit NavigationItem(std::string title = {}) : title_(std::move(title)) {}

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  const std::shared_ptr<BarButtonItem>& LeftBarButtonItem() const { return left_; }
  void SetLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
  const std::shared_ptr<BarButtonItem>& RightBarButtonItem() const { return right_; }
  void SetRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);

  // What the automatic Back does while this item is on top: set, it runs
  // instead of the pop (the screen may ask first and pop itself later).
  const std::function<void()>& BackAction() const { return backAction_; }
  void SetBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  // Platform internals: the bar that shows the item is laid out again when
  // the item changes.
  void SetDisplayingBar(const std::shared_ptr<View>& bar) { bar_ = bar; }

 private:
  void Changed();

  std::string title_;
  std::shared_ptr<BarButtonItem> left_;
  std::shared_ptr<BarButtonItem> right_;
  std::weak_ptr<View> bar_;
  std::function<void()> backAction_;
};

}  // namespace Platform
