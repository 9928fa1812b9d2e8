// Alerts: a title, a message and actions shown in insertion order.
// Pressing an action first dismisses the alert, then runs its handler in the
// same turn. The alert's view accepts extra subviews (a text view that takes
// focus and typing like any other).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ViewController.h"

namespace Platform {

class AlertAction : public Object {
 public:
  using Handler = std::function<void(AlertAction&)>;

  static std::shared_ptr<AlertAction> Create(std::string title, AlertActionStyle style, Handler handler = {});
  AlertAction(std::string title, AlertActionStyle style, Handler handler)
      : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

  const std::string& Title() const { return title_; }
  AlertActionStyle Style() const { return style_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void Run();

 private:
  std::string title_;
  AlertActionStyle style_;
  Handler handler_;
  bool enabled_ = true;
};

class AlertController : public ViewController {
 public:
  static std::shared_ptr<AlertController> Create(std::string title, std::string message,
                                                 AlertControllerStyle style = AlertControllerStyle::Alert);
  AlertController(std::string title, std::string message, AlertControllerStyle style);

  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  AlertControllerStyle PreferredStyle() const { return style_; }
  void AddAction(std::shared_ptr<AlertAction> action);
  const std::vector<std::shared_ptr<AlertAction>>& Actions() const { return actions_; }

  // The user presses an action: the alert is dismissed, then the handler
  // runs. False for an index out of range or a disabled action.
  bool PressAction(std::size_t index);

  void LoadView() override;
  void ViewDidLayoutSubviews() override;
  bool WantsFullScreenPresentation() const override { return false; }

 private:
  void Arrange();

  std::string message_;
  AlertControllerStyle style_;
  std::vector<std::shared_ptr<AlertAction>> actions_;
  std::vector<std::shared_ptr<Platform::View>> ownViews_;
};

}  // namespace Platform
