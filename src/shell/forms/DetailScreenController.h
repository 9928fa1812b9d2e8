// The base of every detail (form) screen: a grouped table of DetailItem rows
// that edits one entity, the screen's Item. It is opened by a grid screen
// (its owner) with the entity, pushed on a phone and shown in a popup on a
// pad. Every edit goes straight into the entity; saving validates, hands the
// entity to the owner's list model and closes the screen. Callers hand the
// form a copy of a stored entity, so a cancelled edit changes nothing.
//
// Life: view loaded -> commands, command target, title, toolbar, bar
// buttons; first layout -> the table's data source, delegate and keyboard
// navigator; each appearance -> keyboard observers; each disappearance ->
// observers removed, bar buttons cleared when the screen is closing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "shell/forms/DetailItem.h"
#include "shell/forms/KeyboardNavigationOwner.h"
#include "shell/screens/OrientationScreenController.h"

namespace Platform {
class NotificationToken;
struct Notification;
class TableView;
class TypeRegistry;
}  // namespace Platform

namespace QuarnLib {

class BaseScreenController;
class CommandTable;
class DetailCommandTarget;
class DetailScreenDataSource;
class DetailScreenDelegate;
class KeyBoardNagivator;

class DetailScreenController : public OrientationScreenController, public KeyboardNavigationOwner {
 public:
  static constexpr const char* TypeName = "DetailScreenController";
  // The interface file of every form: a grouped table filling the view.
  static constexpr const char* DefaultNibName = "DetailScreen";
  static constexpr double RowHeight = 44;
  static constexpr double PopupWidth = 500;
  // The current field is brought into view this long after the keyboard shows.
  static constexpr int NavigateFieldDelayMilliseconds = 500;

  // An empty nib name takes the default one.
  explicit DetailScreenController(const std::shared_ptr<BaseScreenController>& owner, std::string nibName = {});
  // The view tree is torn down and the outlet released.
  ~DetailScreenController() override;

  std::shared_ptr<Platform::NotificationToken> KeyboardShowObserver;
  std::shared_ptr<Platform::NotificationToken> KeyboardHideObserver;
  std::shared_ptr<DetailScreenDelegate> TableDelegate;
  std::shared_ptr<KeyBoardNagivator> Navigator;
  // Set once, at the first layout.
  std::shared_ptr<DetailScreenDataSource> DataSource;
  std::shared_ptr<DetailCommandTarget> CommandTarget;
  // The toolbar builder of the screen's commands.
  std::shared_ptr<CommandTable> ActionBar;
  // The table (outlet).
  std::shared_ptr<Platform::TableView> tableView;
  // Base title, set by the subclass.
  std::string TitleText;
  // The rows, set by the subclass.
  std::vector<DetailItemPtr> Items;
  // Toolbar commands.
  std::vector<int32_t> Commands;
  // Set when the screen closes itself; cleared each time it is shown.
  bool IsClosing = false;
  bool ShowsNavigationBar = true;
  bool ShowsSaveButton = true;
  // The Cancel button, on a pad only.
  bool ShowsCancelButton = true;
  bool OffersCloseCommand = true;
  // Set by the first edit of a row; a form with a Save button then asks
  // before Back drops the edits.
  bool HasEdits = false;
  // The table is in editing mode: rows move, no editors, selected
  // Selectable rows show selected.
  bool ReorderMode = false;

  // The screen that opened the form; null once it is gone.
  std::shared_ptr<BaseScreenController> Owner() const { return owner_.lock(); }
  // The edited entity (a record, or a row map of values by key).
  const std::shared_ptr<Platform::Object>& Item() const { return item_; }

  // Validates, hands the entity to the owner's list model and closes the
  // screen; false (and the screen stays open) when a Number row holds no
  // number, or validation or the model refuses.
  virtual bool Save();
  // True by default; subclasses run their validator and show its messages.
  virtual bool Validate(const std::shared_ptr<Platform::Object>& item);
  // Keeps the entity; subclasses may fill derived values.
  virtual void SetItem(const std::shared_ptr<Platform::Object>& item);
  // The screen's title from GetTitle.
  virtual void UpdateTitle();

  // TitleText after the add or edit prefix of the owner's action code.
  std::string GetTitle();
  void AfterSave(int index);
  // True when the item's row is visible (nothing moves); else it scrolls
  // into the middle.
  bool ScrollToItem(int itemIndex);
  void ShowNavigationBar(bool show);
  // Brings the field being edited into view.
  void NavigateCurrentField();
  // Closing: on a pad an open picker popup first, else the owner's popup
  // that hosts this screen; on a phone back down the navigation stack.
  void NavigateBack(const std::string& nodeName) override;
  // Back from the toolbar or the navigation bar: with unsaved edits it asks
  // first (Discard closes, Keep editing stays); else it closes at once.
  void LeaveAskingFirst();
  // (titled rows + 2) x 44, at most the screen height - 200; 500 wide.
  Platform::Size PreferredSize() override;

  // The keyboard navigator's owner: the data source's text fields, no extra
  // keyboards, rows by item index, the table.
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override;
  std::vector<CustomKeyboard> CustomKeyboards() override { return {}; }
  void ShowRow(int row) override { ScrollToItem(row); }
  std::shared_ptr<Platform::View> NavigationContainer() override;

  // The keyboard notifications' handlers.
  void OnKeyboardShown(const Platform::Notification& notification);
  void OnKeyboardHidden();

  // Disposes the table outlet and clears it.
  void ReleaseDesignerOutlets();

  // The type entry, the default interface file and the driver's hint.
  static void Register(Platform::TypeRegistry& registry);

 protected:
  // The view-load step: commands, command target and title. Subclasses that
  // offer other commands override it and call it first; the toolbar and the
  // bar buttons are built after it.
  virtual void LoadCommands();
  void AfterViewDidLoad() override;
  void AfterLayoutSubviews() override;
  void AfterViewWillAppear() override;
  void AfterViewWillDisappear() override;

  // False, with one message per row, when a Number row's text is no number.
  bool NumbersRead();

 private:
  void SetUpTable();
  void BuildBarButtons();
  void RemoveKeyboardObservers();

  std::weak_ptr<BaseScreenController> owner_;
  std::shared_ptr<Platform::Object> item_;
};

}  // namespace QuarnLib
