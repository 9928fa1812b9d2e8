/*
 * Builds an alert's view from its title, message and actions, and turns a button press into
 * dismissal followed by the action's handler. Arrange creates the labels and buttons and remembers
 * them in ownViews_; ViewDidLayoutSubviews later places the buttons and sizes and centres the
 * alert. Because only the views in ownViews_ are rebuilt, subviews the app added survive a later
 * AddAction. A button refers to its action by index, which stays valid because actions are only
 * ever appended.
 */
#include "platform/AlertController.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/Loop.h"
#include "platform/graphics/TextMeasurer.h"

namespace Platform {

namespace {
constexpr double AlertWidth = 270;
constexpr double Padding = 15;
constexpr double ButtonHeight = 44;
// Tags of the alert's own labels and buttons (buttons add their index).
constexpr int TitleTag = -1001;
constexpr int MessageTag = -1002;
// The index is subtracted from this base, so the third button carries the tag -2002.
constexpr int ActionTagBase = -2000;
}  // namespace

std::shared_ptr<AlertAction> AlertAction::Create(std::string title, AlertActionStyle style, Handler handler) {
  return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
}

void AlertAction::Run() {
  if (!handler_) return;
  // The handler may drop the last reference to this action, so the action and a copy of its
  // handler are held until the call returns. shared_from_this requires the action to be owned by a
  // shared_ptr.
  auto keep = shared_from_this();
  auto handler = handler_;
  handler(*this);
}

std::shared_ptr<AlertController> AlertController::Create(std::string title, std::string message,
                                                         AlertControllerStyle style) {
  return std::make_shared<AlertController>(std::move(title), std::move(message), style);
}

AlertController::AlertController(std::string title, std::string message, AlertControllerStyle style)
    : message_(std::move(message)), style_(style) {
  SetTitle(std::move(title));
}

void AlertController::AddAction(std::shared_ptr<AlertAction> action) {
  Loop::AssertMain();
  // Rejecting null here lets PressAction and Arrange use the stored actions without checking them.
  if (!action) throw ArgumentError("AddAction needs an action");
  actions_.push_back(std::move(action));
  // Before the view is loaded there is nothing to rebuild: LoadView calls Arrange, which covers
  // the actions added so far.
  if (IsViewLoaded()) {
    Arrange();
    View()->SetNeedsLayout();
  }
}

bool AlertController::PressAction(std::size_t index) {
  Loop::AssertMain();
  if (index >= actions_.size() || !actions_[index]->Enabled()) return false;
  // Dismissing can release the last outside reference to the alert, and the handler may change the
  // action list, so both the alert and the action are held locally.
  auto keep = SelfAs<AlertController>();
  auto action = actions_[index];
  DismissViewController(true);
  action->Run();
  return true;
}

void AlertController::LoadView() {
  auto view = std::make_shared<Platform::View>(Rect{0, 0, AlertWidth, 100});
  SetView(view);
  Arrange();
}

void AlertController::Arrange() {
  auto view = View();
  for (const auto& own : ownViews_)
    if (!own->IsDisposed()) own->RemoveFromSuperview();
  ownViews_.clear();
  auto measurer = TextMeasurer::Current();
  double y = 20;
  auto addLabel = [&](const std::string& text, const Font& font, int tag) {
    // An empty text takes no vertical space. With a title 20 high at y 20, the message starts at
    // 44; without a title it starts at 20.
    if (text.empty()) return;
    double height = measurer->Measure(text, font, AlertWidth - 2 * Padding).Height;
    auto label = std::make_shared<Label>(Rect{Padding, y, AlertWidth - 2 * Padding, height});
    label->SetText(text);
    label->SetFont(font);
    label->SetLines(0);
    label->SetTextAlignment(TextAlignment::Center);
    label->SetTag(tag);
    view->InsertSubview(label, 0);
    ownViews_.push_back(label);
    y += height + 4;
  };
  addLabel(Title(), Font::System(17, FontWeight::Medium), TitleTag);
  addLabel(message_, Font::System(13), MessageTag);
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    auto button = std::make_shared<Button>(ButtonType::System);
    button->SetTitle(actions_[i]->Title());
    button->SetTag(ActionTagBase - static_cast<int>(i));
    // The alert owns its buttons through ownViews_, so a strong reference in the closure would
    // form a cycle that keeps the alert alive.
    std::weak_ptr<AlertController> weak = SelfAs<AlertController>();
    button->AddTarget(
        [weak, i] {
          if (auto alert = weak.lock()) alert->PressAction(i);
        },
        ControlEvent::TouchUpInside);
    view->AddSubview(button);
    ownViews_.push_back(button);
  }
  view->SetNeedsLayout();
}

void AlertController::ViewDidLayoutSubviews() {
  // Places the buttons at the bottom, below the texts and any views the app
  // added (two actions side by side, else one per row).
  auto view = View();
  double contentBottom = 20;
  std::vector<std::shared_ptr<Button>> buttons;
  for (const auto& sub : view->Subviews()) {
    auto button = std::dynamic_pointer_cast<Button>(sub);
    bool own = std::find(ownViews_.begin(), ownViews_.end(), sub) != ownViews_.end();
    // Only the alert's own buttons are moved; a button the app added counts as content and pushes
    // them down.
    if (button && own) buttons.push_back(button);
    else if (!sub->Hidden()) contentBottom = std::max(contentBottom, sub->Frame().MaxY());
  }
  double top = contentBottom + 16;
  bool sideBySide = buttons.size() == 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (sideBySide) buttons[i]->SetFrame(Rect{i * AlertWidth / 2, top, AlertWidth / 2, ButtonHeight});
    else buttons[i]->SetFrame(Rect{0, top + i * ButtonHeight, AlertWidth, ButtonHeight});
  }
  double rows = sideBySide ? 1 : static_cast<double>(buttons.size());
  Rect frame = view->Frame();
  // The height follows from the content, not from the previous frame. With no content the buttons
  // start at 36: two share one row for a height of 80, three take three rows for 168.
  view->SetFrame(Rect{frame.X(), frame.Y(), AlertWidth, top + rows * ButtonHeight});
  if (auto container = view->Superview()) {
    Rect bounds = container->Bounds();
    Rect f = view->Frame();
    view->SetFrame(Rect{(bounds.Width() - f.Width()) / 2, (bounds.Height() - f.Height()) / 2, f.Width(), f.Height()});
  }
}

}  // namespace Platform
