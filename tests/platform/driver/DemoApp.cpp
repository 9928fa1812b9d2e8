/*
 * Builds three small apps that exercise the platform's views: an editable list of people, text
 * fields with custom input views, and a menu beside a tab strip. RegisterTypes registers their
 * delegates by name, and a delegate's FinishedLaunching shows its screen in a window. In the
 * people app GridScreen filters People() into a list of indexes, GridSource turns these into
 * cells, and a selected row opens FormScreen, pushed on a phone and in a PopupOverlay otherwise.
 * Saving writes to People() and reloads the grid. Callbacks that need a screen hold it weakly, as
 * they hang on views the screen owns.
 */
#include "DemoApp.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "platform/AlertController.h"
#include "platform/ApplicationDelegate.h"
#include "platform/Background.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/Button.h"
#include "platform/Loop.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewFlowLayout.h"
#include "platform/DatePicker.h"
#include "platform/PickerView.h"
#include "platform/Device.h"
#include "platform/GestureRecognizer.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/Switch.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/TextField.h"
#include "platform/Toolbar.h"
#include "platform/TypeRegistry.h"
#include "platform/driver/DriverHints.h"
#include "platform/Window.h"
#include "platform/graphics/Image.h"

using namespace Platform;

namespace DemoApp {

// One list for the whole process, which outlives the windows. Screens keep indexes into it and not
// pointers, because adding a person may move the elements.
std::vector<Person>& People() {
  static std::vector<Person> people;
  return people;
}

namespace {

// Goes byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of UTF-8 text have where char is signed.
std::string Lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Shared by the rows, the header, the gap left for the header and the column labels; these must
// agree or the rows no longer line up.
constexpr double RowHeight = 35;

// Rows of the full width under a sticky header.
class GridLayout : public CollectionViewFlowLayout {
 public:
  GridLayout() {
    SetMinimumInteritemSpacing(0);
    SetMinimumLineSpacing(0);
    // The top inset keeps one row height free, so the first row starts below the header and not
    // under it.
    SetSectionInset({RowHeight, 0, 0, 0});
  }
  void PrepareLayout() override {
    // An item as wide as the collection leaves room for one per line. The size must be set before
    // the base class lays out the items, and anew each time, as the width may have changed.
    if (auto collection = CollectionView()) SetItemSize({collection->Bounds().Width(), RowHeight});
    CollectionViewFlowLayout::PrepareLayout();
  }
  std::vector<LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Rect& rect) override {
    auto elements = CollectionViewFlowLayout::LayoutAttributesForElementsInRect(rect);
    auto header = CollectionViewLayoutAttributes::ForSupplementaryView(CollectionElementKind::SectionHeader, {0, 0});
    // Pins the header to the top of the rectangle asked for: at y 70 it sits at 70, over the rows
    // there. A negative y, as when pulled past the top, is held at 0.
    header->SetFrame({0, std::max(0.0, rect.Y()), rect.Width(), RowHeight});
    // Puts the header in front, so the rows scroll beneath it.
    header->SetZIndex(1024);
    elements.push_back(header);
    return elements;
  }
  // Scrolling moves the origin of the bounds, and the header's position depends on it, so a new
  // layout is wanted for any change.
  bool ShouldInvalidateLayoutForBoundsChange(const Rect&) override { return true; }
};

// Fills a row's columns, finding the labels by tags 100, 101 and 102 and adding those that are
// missing, so a reused row keeps its labels and gets new text. The columns start at 0, 40 and 180
// and end at 280, just left of the detail image at 285. There are three widths, so `texts` may
// hold three entries at most.
void SetColumns(Platform::View& row, const std::vector<std::string>& texts) {
  double widths[] = {40, 140, 100};
  double x = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto label = std::dynamic_pointer_cast<Label>(row.ViewWithTag(100 + static_cast<int>(i)));
    if (!label) {
      label = std::make_shared<Label>(Rect{x, 0, widths[i], RowHeight});
      label->SetTag(100 + static_cast<int>(i));
      row.AddSubview(label);
    }
    label->SetText(texts[i]);
    x += widths[i];
  }
}

class FormScreen;
class GridScreen;
// Declared ahead because GridSource calls it, while its body needs the complete FormScreen further
// down.
void ShowForm(const std::shared_ptr<GridScreen>& grid, int person);

class GridScreen : public ViewController {
 public:
  std::shared_ptr<CollectionView> grid;
  std::shared_ptr<SearchBar> search;
  std::vector<int> shown;  // indexes into People()
  std::string filter;
  // Set while a form is open in an overlay and reset by PopupOverlay::Close. FormScreen::Close
  // looks at it to decide how to go away.
  std::shared_ptr<Platform::View> popup;
  std::shared_ptr<BusyIndicator> indicator;

  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override {
    ViewController::ViewWillAppear(animated);
    // The toolbar belongs to the navigation controller, so it is shown each time this screen
    // appears, also on the way back from a pushed form.
    if (auto nav = NavigationController()) nav->SetToolbarHidden(false);
  }
  // Rebuilds `shown` in the order of People(), ignoring case; an empty filter takes everyone. With
  // the three starting people and the filter "AL", only "Alan Turing" matches, so shown is {1} and
  // row 0 stands for People()[1]. Needed after any change to the filter or the people.
  void Reload() {
    shown.clear();
    for (std::size_t i = 0; i < People().size(); ++i)
      if (filter.empty() || Lower(People()[i].Name).find(Lower(filter)) != std::string::npos)
        shown.push_back(static_cast<int>(i));
    // Comes after `shown` is complete, as the data source counts and reads it for the reload.
    if (grid) grid->ReloadData();
  }
  // `row` is a position in the filtered list and goes through `shown` to reach the person. It must
  // be a row that is currently shown.
  void ShowDetailAlert(int row) {
    auto alert = AlertController::Create("Person", People()[static_cast<std::size_t>(shown[static_cast<std::size_t>(row)])].Name);
    alert->AddAction(AlertAction::Create("OK", AlertActionStyle::Default));
    PresentViewController(alert, true);
  }
  void AskAdd() {
    auto alert = AlertController::Create("Add a person?", "A new row is added at the end.");
    // The action must not hold the screen strongly: the screen presents the alert and the alert
    // keeps the action.
    std::weak_ptr<GridScreen> weak = SelfAs<GridScreen>();
    alert->AddAction(AlertAction::Create("Add", AlertActionStyle::Default, [weak](AlertAction&) {
      auto self = weak.lock();
      if (!self) return;
      // Continues the numbering of the starting people, who have ids 17 to 19: with three in the
      // list the next id is 3 + 17 = 20. Under a filter that "New Person" does not match, the row
      // is added but not shown.
      People().push_back(Person{static_cast<int>(People().size()) + 17, "New Person", "", 0, "", false});
      self->Reload();
    }));
    alert->AddAction(AlertAction::Create("Cancel", AlertActionStyle::Cancel));
    PresentViewController(alert, true);
  }
};

// One object serves as the grid's data source and delegate and as the search bar's delegate, so
// typing, counting and selecting all work on the same screen's `shown`.
class GridSource : public CollectionViewDataSource, public CollectionViewDelegate, public SearchBarDelegate {
 public:
  explicit GridSource(std::weak_ptr<GridScreen> screen) : screen_(std::move(screen)) {}
  int NumberOfItems(CollectionView&, int) override {
    auto screen = screen_.lock();
    // Reports an empty grid once the screen is gone.
    return screen ? static_cast<int>(screen->shown.size()) : 0;
  }
  std::shared_ptr<CollectionViewCell> CellForItem(CollectionView& collection, IndexPath path) override {
    // The cell may come back from another row with its labels, image and tap recognizer in place.
    // Texts are therefore set each time, while views are added just once.
    auto cell = collection.DequeueReusableCell("row", path);
    auto screen = screen_.lock();
    const auto& person = People()[static_cast<std::size_t>(screen->shown[static_cast<std::size_t>(path.Row)])];
    SetColumns(*cell->ContentView(), {std::to_string(person.Id), person.Name, person.City});
    // Tag 3 keeps the image apart from the column labels, whose tags start at 100.
    auto detail = std::dynamic_pointer_cast<ImageView>(cell->ContentView()->ViewWithTag(3));
    if (!detail) {
      detail = std::make_shared<ImageView>(Rect{285, 0, 35, RowHeight});
      detail->SetTag(3);
      detail->SetImage(Image::FromBundle("tool-add"));
      detail->SetUserInteractionEnabled(true);
      std::weak_ptr<GridScreen> weak = screen_;
      // Weak, because the cell owns the image, the image its recognizer, and the recognizer this
      // callback; a strong pointer would close the ring and keep the cell alive.
      std::weak_ptr<CollectionViewCell> weakCell = cell;
      detail->AddGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak, weakCell](GestureRecognizer&) {
        auto screen = weak.lock();
        auto cell = weakCell.lock();
        // Asks the cell for its path at the time of the tap. A path captured when the image was
        // made would name the wrong row after the cell is reused.
        if (screen && cell) screen->ShowDetailAlert(cell->Path().Row);
      }));
      cell->ContentView()->AddSubview(detail);
    }
    return cell;
  }
  std::shared_ptr<CollectionReusableView> ViewForSupplementaryElement(CollectionView& collection,
                                                                      const std::string& kind, IndexPath path) override {
    auto header = collection.DequeueReusableSupplementaryView(kind, "header", path);
    // Uses the same column function as the rows, so the captions stand exactly above their
    // columns.
    SetColumns(*header, {"Id", "Name", "City"});
    return header;
  }
  void DidSelectItem(CollectionView&, IndexPath path) override {
    // Passes on the index into People(), not the row. With shown {1}, a touch on row 0 opens
    // person 1.
    if (auto screen = screen_.lock()) ShowForm(screen, screen->shown[static_cast<std::size_t>(path.Row)]);
  }
  bool ShouldBeginEditing(SearchBar& bar) override {
    bar.SetShowsCancelButton(true);
    return true;
  }
  void TextDidChange(SearchBar&, const std::string& text) override {
    if (auto screen = screen_.lock()) {
      screen->filter = text;
      screen->Reload();
    }
  }
  void CancelButtonClicked(SearchBar& bar) override {
    bar.SetText("");
    bar.SetShowsCancelButton(false);
    bar.ResignFirstResponder();
    // Clears the filter and reloads directly, so this does not depend on SetText telling the
    // delegate about the change.
    TextDidChange(bar, "");
  }

 private:
  std::weak_ptr<GridScreen> screen_;
};

// Stacks the search bar, 44 high, above the grid, which takes the remaining height. The grid needs
// its cell and header classes registered, its source set and `shown` filled before it can show
// rows, so Reload comes last.
void GridScreen::ViewDidLoad() {
  SetTitle("People");
  auto view = View();
  Rect bounds = view->Bounds();
  search = std::make_shared<SearchBar>(Rect{0, 0, bounds.Width(), 44});
  search->SetPlaceholder("Name");
  search->SetAutoresizingMask(Autoresizing::FlexibleWidth);
  view->AddSubview(search);
  grid = std::make_shared<CollectionView>(Rect{0, 44, bounds.Width(), bounds.Height() - 44}, std::make_shared<GridLayout>());
  grid->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  // The identifiers "row" and "header" must match those GridSource dequeues with.
  grid->RegisterClassForCell([] { return std::make_shared<CollectionViewCell>(); }, "row");
  grid->RegisterClassForSupplementaryView([] { return std::make_shared<CollectionReusableView>(); },
                                          CollectionElementKind::SectionHeader, "header");
  auto source = std::make_shared<GridSource>(SelfAs<GridScreen>());
  grid->SetDataSource(source);
  grid->SetDelegate(source);
  search->SetDelegate(source);
  view->AddSubview(grid);
  std::weak_ptr<GridScreen> weak = SelfAs<GridScreen>();
  auto add = BarButtonItem::Titled("add", [weak] {
    if (auto self = weak.lock()) self->AskAdd();
  });
  add->SetTag(1);
  // Shows the busy indicator for one second, as a running command would.
  auto busy = BarButtonItem::Titled("busy", [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Made on the first press, with the bounds of that moment, and reused by later presses of this
    // button.
    if (!self->indicator) {
      self->indicator = std::make_shared<BusyIndicator>(self->View()->Bounds());
      self->indicator->SetAnimationType(2);
      self->indicator->SetViewBoxWidth(70);
      self->indicator->SetViewBoxHeight(70);
    }
    self->View()->AddSubview(self->indicator);
    self->indicator->SetBusy(true);
    Loop::Main().PostDelayedFor(std::chrono::milliseconds(1000), weak, [weak] {
      // The screen may have been closed during the second of waiting, so the callback locks it
      // again and does not rely on the check at the press.
      if (auto self = weak.lock()) {
        self->indicator->SetBusy(false);
        self->indicator->RemoveFromSuperview();
      }
    });
  });
  busy->SetTag(2);
  // Busy while a job on another thread takes 50 ms, as a network request
  // would (with the pool executor).
  auto fetch = BarButtonItem::Titled("fetch", [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->indicator = std::make_shared<BusyIndicator>(self->View()->Bounds());
    self->View()->AddSubview(self->indicator);
    self->indicator->SetBusy(true);
    // The job sleeps and touches no view. Hiding the indicator is posted back to the main loop, as
    // the job may run on another thread.
    Executor::Default().Submit([weak] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Loop::Main().Post([weak] {
        if (auto self = weak.lock()) {
          self->indicator->SetBusy(false);
          self->indicator->RemoveFromSuperview();
        }
      });
    });
  });
  fetch->SetTag(3);
  SetToolbarItems({add, busy, fetch}, false);
  Reload();
}

// The overlay of a popup: a background that closes it on an outside touch
// and a panel with the content's navigation controller.
class PopupOverlay : public Platform::View {
 public:
  using Platform::View::View;
  // Non-null while the popup is open. The overlay must own the navigation controller, because the
  // panel holds just its view.
  std::shared_ptr<NavigationController> content;
  std::weak_ptr<GridScreen> owner;
  // A touch's hit test (not a dry one) on the background closes it.
  std::shared_ptr<Platform::View> HitTest(Point point, const Event* event) override {
    // Runs the normal hit test first: a hit on the overlay itself means that no view inside, such
    // as the panel, took the point. `hit` also keeps the overlay alive until the return, even if
    // Close drops the last other pointers to it.
    auto hit = Platform::View::HitTest(point, event);
    if (event && event->Type() == EventType::Touches && hit.get() == this) Close();
    return hit;
  }
  void Close() {
    if (!content) return;
    // Taking `content` out first marks the popup as closed, so another call returns at the check
    // above. The local pointer keeps the controller and its form alive until the callbacks below
    // have run.
    auto nav = std::move(content);
    // Called by hand to match the two appear calls in ShowForm, as the controller was put on
    // screen as a plain subview.
    nav->ViewWillDisappear(false);
    nav->ViewDidDisappear(false);
    RemoveFromSuperview();
    if (auto grid = owner.lock()) grid->popup.reset();
  }
};

// Edits one person of People(). The fields work on copies of the values, and nothing is written
// back before Save, so closing the form in another way discards the changes.
class FormScreen : public ViewController {
 public:
  FormScreen(std::weak_ptr<GridScreen> owner, int person) : owner_(std::move(owner)), person_(person) {}
  std::shared_ptr<TableView> table;
  // In the order of `captions`: three text fields, then the switch. The static casts in MoveFocus
  // and Save rely on these positions.
  std::vector<std::shared_ptr<Platform::View>> editors;
  // These are also the reuse identifiers of the cells, so they must differ from one another.
  std::vector<std::string> captions{"Name", "Age", "PIN", "Active"};
  std::shared_ptr<Toolbar> accessory;

  void ViewDidLoad() override {
    SetTitle("Edit Person");
    auto view = View();
    view->SetBackgroundColor(nullptr);
    table = std::make_shared<TableView>(view->Bounds(), TableViewStyle::Grouped);
    table->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
    view->AddSubview(table);
    const auto& p = People()[static_cast<std::size_t>(person_)];
    accessory = std::make_shared<Toolbar>(Rect{0, 0, 320, 30});
    std::weak_ptr<FormScreen> weak = SelfAs<FormScreen>();
    // Makes the action for a toolbar button: -1 goes back a field, 1 goes forward. The "hide"
    // button passes 0, which closes the keyboard.
    auto move = [weak](int step) {
      return [weak, step] {
        if (auto self = weak.lock()) self->MoveFocus(step);
      };
    };
    accessory->SetItems({BarButtonItem::Titled("prev", move(-1)), BarButtonItem::Titled("next", move(1)),
                         BarButtonItem::System(BarButtonSystemItem::FlexibleSpace),
                         BarButtonItem::Titled("hide", [weak] {
                           if (auto self = weak.lock()) self->MoveFocus(0);
                         })});
    // The lambda captures by reference and is meant for use inside this method only. The three
    // fields share one accessory toolbar, which works because MoveFocus looks up the focused field
    // itself.
    auto field = [&](const std::string& text, ReturnKeyType key) {
      auto f = std::make_shared<TextField>(Rect{120, 7, 180, 30});
      f->SetText(text);
      f->SetReturnKeyType(key);
      f->SetInputAccessoryView(accessory);
      f->SetDelegate(std::make_shared<Forward>(SelfAs<FormScreen>()));
      return f;
    };
    auto name = field(p.Name, ReturnKeyType::Next);
    name->SetPlaceholder("required");
    auto age = field(std::to_string(p.Age), ReturnKeyType::Next);
    age->SetKeyboardType(KeyboardType::NumbersAndPunctuation);
    auto pin = field(p.Pin, ReturnKeyType::Done);
    pin->SetSecureTextEntry(true);
    auto active = std::make_shared<Switch>(Rect{120, 7, 51, 31});
    active->SetOn(p.Active);
    editors = {name, age, pin, active};
    // Gives tags 100 to 103. CellForRow uses them to see whether a cell already has its editor,
    // and ShouldReturn recognizes the PIN field by 102.
    for (std::size_t i = 0; i < editors.size(); ++i) editors[i]->SetTag(100 + static_cast<int>(i));
    auto forward = std::make_shared<Forward>(SelfAs<FormScreen>());
    table->SetDataSource(forward);
    table->SetDelegate(forward);
    NavigationItem()->SetRightBarButtonItem(BarButtonItem::System(BarButtonSystemItem::Save, [weak] {
      if (auto self = weak.lock()) self->Save();
    }));
    // On a pad the form is the root of the popup's own navigation controller and has nothing to go
    // back to, so it gets a button that closes it without saving.
    if (Device::Current().Idiom() == UserInterfaceIdiom::Pad)
      NavigationItem()->SetLeftBarButtonItem(BarButtonItem::System(BarButtonSystemItem::Done, [weak] {
        if (auto self = weak.lock()) self->Close();
      }));
  }

  int NumberOfSections() { return 2; }
  int NumberOfRows(int section) { return section == 0 ? 3 : 1; }
  std::optional<std::string> TitleForHeader(int section) { return section == 0 ? "Person" : "Options"; }
  std::shared_ptr<TableViewCell> CellForRow(TableView& t, IndexPath path) {
    // Rows 0 to 2 of the first section are the text fields. The single row of the second section
    // is editor 3, the switch.
    std::size_t i = static_cast<std::size_t>(path.Section == 0 ? path.Row : 3);
    // An identifier per caption makes sure that a reused cell comes back with its own editor. With
    // a shared identifier the Name row could receive the cell that holds Age.
    auto cell = t.DequeueReusableCell(captions[i]);
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, captions[i]);
    // A cell that already has its editor is complete and is returned untouched, along with
    // whatever the user has typed.
    if (cell->ContentView()->ViewWithTag(100 + static_cast<int>(i))) return cell;
    cell->TextLabel()->SetText(captions[i]);
    cell->SetSelectionStyle(CellSelectionStyle::None);
    cell->ContentView()->AddSubview(editors[i]);
    return cell;
  }
  // Return moves on from Name to Age to PIN and closes the keyboard after PIN. The answer is false
  // because the key has been dealt with here.
  bool ShouldReturn(TextField& field) {
    MoveFocus(field.Tag() == 102 ? 0 : 1);
    return false;
  }

  // Searches the three text fields for the one with the focus and does nothing if none has it. The
  // switch is left out, being no TextField.
  void MoveFocus(int step) {
    int current = -1;
    for (std::size_t i = 0; i < 3; ++i)
      if (std::static_pointer_cast<TextField>(editors[i])->IsFirstResponder()) current = static_cast<int>(i);
    if (current < 0) return;
    if (step == 0) {
      std::static_pointer_cast<TextField>(editors[static_cast<std::size_t>(current)])->ResignFirstResponder();
      return;
    }
    // Stops at both ends and does not wrap: "next" on PIN gives clamp(2 + 1, 0, 2) = 2, so the
    // focus stays there.
    int next = std::clamp(current + step, 0, 2);
    std::static_pointer_cast<TextField>(editors[static_cast<std::size_t>(next)])->BecomeFirstResponder();
  }

  void Save() {
    auto name = std::static_pointer_cast<TextField>(editors[0])->Text();
    // Checked before anything is written, so a refused save leaves the person unchanged and the
    // form open.
    if (name.empty()) {
      auto alert = AlertController::Create("Cannot save", "Name is required");
      alert->AddAction(AlertAction::Create("OK", AlertActionStyle::Default));
      PresentViewController(alert, true);
      return;
    }
    auto& p = People()[static_cast<std::size_t>(person_)];
    p.Name = name;
    // Text that does not start with a number gives 0, and "36 years" gives 36; neither is reported
    // to the user.
    p.Age = std::atoi(std::static_pointer_cast<TextField>(editors[1])->Text().c_str());
    p.Pin = std::static_pointer_cast<TextField>(editors[2])->Text();
    p.Active = std::static_pointer_cast<Switch>(editors[3])->On();
    // The new name may no longer match the filter, so the list of rows is rebuilt and not just
    // redrawn.
    if (auto owner = owner_.lock()) owner->Reload();
    Close();
  }

  // Leaves the form the way ShowForm opened it: through the overlay if the grid has a popup,
  // otherwise by popping it off the navigation controller.
  void Close() {
    if (auto owner = owner_.lock(); owner && owner->popup) {
      std::static_pointer_cast<PopupOverlay>(owner->popup)->Close();
      return;
    }
    if (auto nav = NavigationController()) nav->PopViewController(true);
  }

 private:
  // Forwards the table's and the fields' calls to the screen, holding it
  // weakly, as the table and the fields hold it strongly.
  class Forward : public TableViewDataSource, public TableViewDelegate, public TextFieldDelegate {
   public:
    explicit Forward(std::weak_ptr<FormScreen> screen) : screen_(std::move(screen)) {}
    // Without a screen the table is told that it has no sections.
    int NumberOfSections(TableView&) override { return Target() ? Target()->NumberOfSections() : 0; }
    int NumberOfRows(TableView&, int s) override { return Target()->NumberOfRows(s); }
    std::optional<std::string> TitleForHeader(TableView&, int s) override { return Target()->TitleForHeader(s); }
    std::shared_ptr<TableViewCell> CellForRow(TableView& t, IndexPath p) override { return Target()->CellForRow(t, p); }
    bool ShouldReturn(TextField& field) override { return Target() ? Target()->ShouldReturn(field) : true; }

   private:
    // Locks anew for each call, which keeps the screen alive until the forwarded call is done.
    std::shared_ptr<FormScreen> Target() { return screen_.lock(); }
    std::weak_ptr<FormScreen> screen_;
  };

  // Weak, because in a popup the grid holds the overlay, which holds the navigation controller and
  // through it this form.
  std::weak_ptr<GridScreen> owner_;
  // An index into People() and not a row of the grid, so a reload or another filter does not
  // change whom the form edits.
  int person_;
};

// Opens the form for `person`, an index into People(). On a phone it is pushed; on other devices
// it goes into a panel over the whole navigation view, so the bars are covered as well and a touch
// on them closes the popup.
void ShowForm(const std::shared_ptr<GridScreen>& grid, int person) {
  auto form = std::make_shared<FormScreen>(grid, person);
  if (Device::Current().Idiom() == UserInterfaceIdiom::Phone) {
    grid->NavigationController()->PushViewController(form, true);
    return;
  }
  auto host = grid->NavigationController()->View();
  auto overlay = std::make_shared<PopupOverlay>(host->Bounds());
  overlay->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  // Centred across: with a host 1024 wide, x is (1024 - 500) / 2 = 262.
  auto panel = std::make_shared<Platform::View>(Rect{(host->Bounds().Width() - 500) / 2, 108, 500, 308});
  overlay->AddSubview(panel);
  auto content = std::make_shared<NavigationController>(form);
  content->View()->SetFrame(panel->Bounds());
  panel->AddSubview(content->View());
  // `content` is a local pointer, so without this line the controller would have no owner here
  // once the function returns. PopupOverlay::Close also does nothing while it is null.
  overlay->content = content;
  overlay->owner = grid;
  host->AddSubview(overlay);
  grid->popup = overlay;
  // Called by hand, as adding the view to a panel is not a presentation by another controller.
  // PopupOverlay::Close makes the matching disappear calls.
  content->ViewWillAppear(true);
  content->ViewDidAppear(true);
}

// A window whose root is a navigation controller over `root`.
bool ShowInWindow(ApplicationDelegate& delegate, std::shared_ptr<ViewController> root) {
  auto window = std::make_shared<Platform::Window>(Screen::Main().Bounds());
  delegate.SetWindow(window);
  window->SetRootViewController(std::make_shared<NavigationController>(std::move(root)));
  window->MakeKeyAndVisible();
  return true;
}

class DemoDelegate : public ApplicationDelegate {
 public:
  bool FinishedLaunching(Application&) override {
    // Assigns the list and does not add to it, so each launch starts with the same three people
    // whatever an earlier run saved.
    People() = {{17, "Ada Lovelace", "London", 36, "1815", true},
                {18, "Alan Turing", "Wilmslow", 41, "1912", false},
                {19, "Grace Hopper", "Arlington", 85, "1906", true}};
    return ShowInWindow(*this, std::make_shared<GridScreen>());
  }
};

// Inputs with a picker, a date picker and a custom keyboard of keys.
class Colours : public PickerViewDataSource, public PickerViewDelegate {
 public:
  // The field holds the picker as its input view, so the way back to the field is weak.
  explicit Colours(std::weak_ptr<TextField> field) : field_(std::move(field)) {}
  std::vector<std::string> names{"Red", "Green", "Blue"};
  int NumberOfComponents(PickerView&) override { return 1; }
  int NumberOfRows(PickerView&, int) override { return static_cast<int>(names.size()); }
  std::string TitleForRow(PickerView&, int row, int) override { return names[static_cast<std::size_t>(row)]; }
  // Writes the name of the chosen colour into the field at once, with no separate confirmation.
  void DidSelectRow(PickerView&, int row, int) override {
    if (auto field = field_.lock()) field->SetText(names[static_cast<std::size_t>(row)]);
  }

 private:
  std::weak_ptr<TextField> field_;
};

class Keys : public CollectionViewDataSource {
 public:
  explicit Keys(std::weak_ptr<TextField> field) : field_(std::move(field)) {}
  std::vector<std::string> words{"SELECT", "FROM", "WHERE", "AND", "OR", "ORDER", "BY", "GROUP", "LIMIT"};
  int NumberOfItems(CollectionView&, int) override { return static_cast<int>(words.size()); }
  std::shared_ptr<CollectionViewCell> CellForItem(CollectionView& collection, IndexPath path) override {
    auto cell = collection.DequeueReusableCell("key", path);
    auto button = std::dynamic_pointer_cast<Button>(cell->ContentView()->ViewWithTag(1));
    // The action is added just once, with the button. Adding it whenever a cell is reused would
    // insert the word several times per touch.
    if (!button) {
      button = std::make_shared<Button>(Rect{0, 0, 80, 30});
      button->SetTag(1);
      cell->ContentView()->AddSubview(button);
      std::weak_ptr<Button> weakButton = button;
      auto field = field_;
      button->AddTarget([weakButton, field] {
        auto b = weakButton.lock();
        auto f = field.lock();
        // Reads the title at the time of the touch, so a reused button inserts the word it shows
        // now. The space separates the words: SELECT, then FROM, gives "SELECT FROM ".
        if (b && f) f->InsertText(b->Title() + " ");
      }, ControlEvent::TouchUpInside);
    }
    button->SetTitle(words[static_cast<std::size_t>(path.Row)]);
    return cell;
  }

 private:
  std::weak_ptr<TextField> field_;
};

// Three text fields, tagged 1 to 3, that show a picker, a date picker and a board of keys in place
// of a keyboard. Each input writes into its own field through a weak pointer, because the field
// holds the input view.
class InputScreen : public ViewController {
 public:
  void ViewDidLoad() override {
    SetTitle("Inputs");
    auto view = View();
    auto colour = std::make_shared<TextField>(Rect{10, 10, 200, 30});
    colour->SetTag(1);
    auto picker = std::make_shared<PickerView>();
    auto colours = std::make_shared<Colours>(colour);
    picker->SetDataSource(colours);
    picker->SetDelegate(colours);
    colour->SetInputView(picker);
    auto when = std::make_shared<TextField>(Rect{10, 50, 200, 30});
    when->SetTag(2);
    auto date = std::make_shared<DatePicker>();
    date->SetMode(DatePickerMode::Date);
    std::weak_ptr<TextField> weakWhen = when;
    std::weak_ptr<DatePicker> weakDate = date;
    date->AddTarget([weakWhen, weakDate] {
      // Puts just the first ten characters of the date's text into the field.
      if (auto f = weakWhen.lock()) f->SetText(weakDate.lock()->Date().ToText().substr(0, 10));
    }, ControlEvent::ValueChanged);
    when->SetInputView(date);
    auto sql = std::make_shared<TextField>(Rect{10, 90, 300, 30});
    sql->SetTag(3);
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->SetScrollDirection(ScrollDirection::Horizontal);
    // Nine keys of 80 with eight gaps of 5 need 760 points, more than the 320 of the frame, so the
    // row of keys scrolls sideways.
    layout->SetItemSize({80, 30});
    layout->SetMinimumInteritemSpacing(5);
    layout->SetMinimumLineSpacing(5);
    auto keys = std::make_shared<CollectionView>(Rect{0, 0, 320, 200}, layout);
    keys->RegisterClassForCell([] { return std::make_shared<CollectionViewCell>(Rect{0, 0, 80, 30}); }, "key");
    keys->SetDataSource(std::make_shared<Keys>(sql));
    auto board = std::make_shared<Platform::View>(Rect{0, 0, 320, 200});
    // Cuts the collection down to the height of one key. At its first height of 200, the
    // horizontal layout would stack several keys in a column.
    keys->SetFrame({0, 0, 320, 30});
    board->AddSubview(keys);
    sql->SetInputView(board);
    for (const auto& v : std::vector<std::shared_ptr<Platform::View>>{colour, when, sql}) view->AddSubview(v);
  }
};

// A vertical menu of entries, and a tab strip with close buttons.
class Entries : public CollectionViewDataSource, public CollectionViewDelegate {
 public:
  std::vector<std::string> titles;
  // Not owned. It must point to a list that outlives the cells before anything is touched;
  // MenuScreen sets it to the static list of Chosen().
  std::vector<std::string>* chosen = nullptr;
  // Must be set before the first cell is built, as the close button is added along with the label
  // and not later.
  bool closable = false;
  int NumberOfItems(CollectionView&, int) override { return static_cast<int>(titles.size()); }
  std::shared_ptr<CollectionViewCell> CellForItem(CollectionView& collection, IndexPath path) override {
    auto cell = collection.DequeueReusableCell("entry", path);
    auto label = std::dynamic_pointer_cast<Label>(cell->ContentView()->ViewWithTag(1));
    if (!label) {
      label = std::make_shared<Label>(Rect{0, 0, 80, 30});
      label->SetTag(1);
      cell->ContentView()->AddSubview(label);
      if (closable) {
        // The label's 80 and the button's 20 fill the item width of 100 exactly.
        auto close = std::make_shared<Button>(Rect{80, 0, 20, 30});
        close->SetImage(Image::FromBundle("tool-close"));
        auto list = chosen;
        std::weak_ptr<CollectionViewCell> weak = cell;
        close->AddTarget([list, weak] {
          // The row is read when the button is touched, as the cell may have moved on to another
          // entry. Closing the second tab adds "close 1"; the tab itself stays in the strip.
          if (auto c = weak.lock()) list->push_back("close " + std::to_string(c->Path().Row));
        }, ControlEvent::TouchUpInside);
        cell->ContentView()->AddSubview(close);
      }
    }
    label->SetText(titles[static_cast<std::size_t>(path.Row)]);
    return cell;
  }
  void DidSelectItem(CollectionView&, IndexPath path) override {
    // Adds the plain title, so a selection can be told from a touch on a close button, whose entry
    // starts with "close ".
    chosen->push_back(titles[static_cast<std::size_t>(path.Row)]);
  }
};

// One process-wide log of what was touched, in order, for the menu and the tabs together.
// ChosenEntries gives the code outside access to it.
std::vector<std::string>& Chosen() {
  static std::vector<std::string> chosen;
  return chosen;
}

// A collection registered with the tab-strip role; the menu takes its role
// from its screen's hint.
class TabStrip : public CollectionView {
 public:
  using CollectionView::CollectionView;
};

class MenuScreen : public ViewController {
 public:
  std::shared_ptr<Entries> menu = std::make_shared<Entries>();
  std::shared_ptr<Entries> tabs = std::make_shared<Entries>();
  void ViewDidLoad() override {
    SetTitle("Menus");
    // Builds a collection for one set of entries. `closable` also decides the class: closable
    // entries get a TabStrip, whose type carries the tab role, and others a plain CollectionView.
    // Titles and flag must therefore be set before the call.
    auto make = [&](Rect frame, ScrollDirection direction, const std::shared_ptr<Entries>& entries) {
      auto layout = std::make_shared<CollectionViewFlowLayout>();
      layout->SetScrollDirection(direction);
      layout->SetItemSize({100, 30});
      layout->SetMinimumLineSpacing(5);
      std::shared_ptr<CollectionView> collection;
      if (entries->closable) collection = std::make_shared<TabStrip>(frame, layout);
      else collection = std::make_shared<CollectionView>(frame, layout);
      collection->RegisterClassForCell([] { return std::make_shared<CollectionViewCell>(Rect{0, 0, 100, 30}); }, "entry");
      entries->chosen = &Chosen();
      collection->SetDataSource(entries);
      collection->SetDelegate(entries);
      View()->AddSubview(collection);
      return collection;
    };
    menu->titles = {"Copy", "Paste", "Delete"};
    tabs->titles = {"Query 1", "Query 2"};
    tabs->closable = true;
    make({0, 0, 320, 40}, ScrollDirection::Horizontal, tabs);
    make({0, 50, 120, 120}, ScrollDirection::Vertical, menu);
  }
};

class MenuDelegate : public ApplicationDelegate {
 public:
  bool FinishedLaunching(Application&) override {
    // The log is static and would otherwise start with the entries of an earlier launch.
    Chosen().clear();
    return ShowInWindow(*this, std::make_shared<MenuScreen>());
  }
};

class InputDelegate : public ApplicationDelegate {
 public:
  bool FinishedLaunching(Application&) override {
    return ShowInWindow(*this, std::make_shared<InputScreen>());
  }
};

}  // namespace

void RegisterTypes(TypeRegistry& registry) {
  // The first name stands for the whole set, so calling this again changes nothing.
  if (registry.Has("DemoDelegate")) return;
  registry.Register<DemoDelegate>("DemoDelegate").WithFactory([] { return std::make_shared<DemoDelegate>(); });
  registry.Register<InputDelegate>("InputDemoDelegate").WithFactory([] { return std::make_shared<InputDelegate>(); });
  registry.Register<MenuDelegate>("MenuDemoDelegate").WithFactory([] { return std::make_shared<MenuDelegate>(); });
  // Registered without a factory here, unlike the delegates; the name is the one the hint below
  // refers to.
  registry.Register<MenuScreen>("MenuScreen");
  registry.Register<TabStrip>("TabStrip");
  // The names must be spelled as in the registrations above. The hint for MenuScreen covers the
  // plain collection inside it, while TabStrip has one for its own type.
  DriverHints::Register("MenuScreen", DriverHint{"Menus", "menu", ""});
  DriverHints::Register("TabStrip", DriverHint{"", "tabs", ""});
}

// Returns the live list and not a copy, so a caller that keeps the reference also sees later
// touches, and sees it emptied at the next launch of the menu app.
std::vector<std::string>& ChosenEntries() { return Chosen(); }

}  // namespace DemoApp
