// Shows another screen (its content) as a floating panel over the whole
// application instead of pushing it: next to the view the user touched, at
// a point, or centred; cut to the visible area; closed by a touch outside
// the panel unless it stays open. The panel is the popup's own view, added
// over the first view of the application's first window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/screens/OrientationScreenController.h"
#include "shell/menus/PopupPlacement.h"

namespace QuarnLib {

class TouchView;

class PopupScreenController : public OrientationScreenController {
 public:
  static constexpr const char* TypeName = "PopupScreenController";
  // Beside the platform's arrow bits: a place above or below the source view.
  static constexpr int AboveOrBelow = PopupPlacement::AboveOrBelow;

  using ClosedAction = std::function<void(PopupScreenController& popup)>;

  PopupScreenController(std::shared_ptr<Platform::ViewController> content, bool rounded, bool showsDoneButton,
                        double width, double height);

  // Places the panel against the source view.
  void ShowFrom(const std::shared_ptr<Platform::View>& sourceView);
  // Places the panel at the point (0 on an axis: centred on that axis).
  void ShowAt(Platform::Point point);
  // Sends the content its disappearance, removes the popup and runs Closed.
  void Close();
  // Closes every popup shown over the application's windows: what a shown
  // popup keeps alive (a popup menu keeps itself) is released with it.
  static void CloseAll();
  // The popup shown with `content` as its content, or null.
  static std::shared_ptr<PopupScreenController> Hosting(const Platform::ViewController& content);
  // The popups shown over the application's windows, the bottom one first.
  static std::vector<std::shared_ptr<PopupScreenController>> Shown();
  // The popup shown over all others, or null.
  static std::shared_ptr<PopupScreenController> TopShown();

  double HostWidth() const;
  double HostHeight() const;
  void LayoutPopup();
  void PositionAtView(const std::shared_ptr<Platform::View>& sourceView);
  void AddDoneButton();

  const std::shared_ptr<TouchView>& BackgroundView();
  const ClosedAction& Closed() const { return closed_; }
  void SetClosed(ClosedAction closed) { closed_ = std::move(closed); }
  int ArrowDirection() const { return arrowDirection_; }
  void SetArrowDirection(int direction) { arrowDirection_ = direction; }
  Platform::Size ContentSize() const { return contentSize_; }
  void SetContentSize(Platform::Size size) { contentSize_ = size; }
  bool ShowsDoneButton() const { return showsDoneButton_; }
  void SetShowsDoneButton(bool shows) { showsDoneButton_ = shows; }
  bool StaysOpen() const { return staysOpen_; }
  void SetStaysOpen(bool staysOpen) { staysOpen_ = staysOpen; }
  bool DoneButtonAdded() const { return doneButtonAdded_; }
  Platform::Point Anchor() const { return anchor_; }
  const std::shared_ptr<Platform::View>& Container() const { return container_; }
  const std::shared_ptr<Platform::ViewController>& Content() const { return content_; }
  bool IsShown() const;

  void LoadView() override;
  void AfterLayoutSubviews() override;
  void UpdateOrientation() override;

 private:
  std::weak_ptr<Platform::Window> window_;
  std::weak_ptr<Platform::View> host_;
  std::shared_ptr<Platform::View> container_;
  std::shared_ptr<Platform::ViewController> content_;
  std::weak_ptr<Platform::View> source_;
  std::shared_ptr<TouchView> background_;
  ClosedAction closed_;
  Platform::Point anchor_;
  bool doneButtonAdded_ = false;
  bool showsDoneButton_ = false;
  int arrowDirection_ = AboveOrBelow;
  Platform::Size contentSize_;
  bool staysOpen_ = false;
  bool rounded_ = false;
  bool contentShown_ = false;
};

}  // namespace QuarnLib
