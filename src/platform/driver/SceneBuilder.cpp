/*
 * Turns the live view tree of the key window into a Scene: structured fields for assertions, a
 * flat list of elements with ids, and text lines. Build makes one Walker for the whole scene and
 * sends the presentation, the root screen and the popups through it, in that order, then adds the
 * keyboard. Walker::Screen gathers positioned pieces through Content, and Finish sorts them into
 * reading order before the title and toolbar lines go around them. Ids are shared by the whole
 * scene, so the order of the walks decides which of two equal ids gets a suffix. Tree and
 * UnsavedScreens are separate walks over the windows that don't use the Walker.
 */
#include "platform/driver/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/BarButtonItem.h"
#include "platform/BusyIndicator.h"
#include "platform/chart/ChartView.h"
#include "platform/Button.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/DatePicker.h"
#include "platform/GestureRecognizer.h"
#include "platform/ImageView.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/PickerView.h"
#include "platform/SearchBar.h"
#include "platform/Switch.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/Toolbar.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "platform/driver/DriverHints.h"
#include "platform/driver/TouchWords.h"
#include "platform/driver/VerbText.h"
#include "platform/graphics/Image.h"

namespace Platform {

namespace {

// The id of a navigation bar's page picker.
constexpr const char* PagePickerId = "pp";

// Whole values print without decimals and others with one: 44 gives "44", 44.33 gives "44.3". The
// test looks at the unrounded value, so 3.04 prints as "3.0", not "3".
std::string Number(double value) {
  if (std::fabs(value - std::round(value)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(value)));
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << value;
  return text.str();
}

// A newline becomes " / ", so "a", newline, "b" gives "a / b". A text with line breaks would
// otherwise split one rendered line into several.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string(" / ") : std::string(1, c);
  return line;
}

// Writes one dot per character as Utf8::Length counts them, so a test can still see whether a
// secure field is empty and how long its value is.
std::string Masked(const std::string& text) {
  std::string dots;
  for (std::size_t i = 0; i < Utf8::Length(text); ++i) dots += "•";
  return dots;
}

// Fills up on the right and doesn't cut a longer text. The comparison comes first because width -
// length is unsigned and would wrap to a huge count when the text is wider.
std::string Pad(const std::string& text, std::size_t width) {
  std::size_t length = Utf8::Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

// Empty parts are skipped together with their separator: "a", "", "b" joined with " | " gives "a |
// b". Positions in the result therefore can't be matched to positions in the input.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// Looks at the view itself and not at its ancestors. The walkers below call it on the way down and
// drop the subtree of a view that fails, which is how a hidden parent hides its children.
bool Visible(const View& view) { return !view.IsDisposed() && !view.Hidden() && view.Alpha() > 0.01; }

// An empty result means there is no image at all; an image without a name gives "image", so it
// still shows up in the render.
std::string ImageName(const ImagePtr& image) {
  if (!image) return "";
  return image->Name().empty() ? "image" : image->Name();
}

// A view with interaction switched off counts as not tappable even with a recognizer attached, and
// a disabled recognizer doesn't count either.
bool HasTapRecognizer(const View& view) {
  if (!view.UserInteractionEnabled()) return false;
  for (const auto& r : view.GestureRecognizers())
    if (r->Enabled() && std::dynamic_pointer_cast<TapGestureRecognizer>(r)) return true;
  return false;
}

// The role of a view, from its own hint or the nearest controller's.
std::string RoleOf(View& view) {
  // The view's own hint wins. Otherwise the search climbs from the view itself to the first one
  // with an owning controller and stops there, even if that controller's role is empty;
  // controllers further up aren't asked.
  if (auto role = DriverHints::Role(view); !role.empty()) return role;
  for (View* v = &view; v; v = v->Superview().get())
    if (auto controller = v->OwningController()) return DriverHints::Role(*controller);
  return "";
}

// A group of output lines that stay together, with the screen position that Finish sorts by. A
// table or grid is one Block, so nothing else can land between its rows.
struct Block {
  double Y = 0;
  double X = 0;
  std::vector<std::string> Lines;
};

// Labels and other short texts of one screen, merged into lines by y.
struct Inline {
  double Y = 0;
  double X = 0;
  std::string Text;
};

// Collects elements and lines for one scene. A single instance has to serve all screens of the
// scene, because ids_ is what keeps their ids apart, while covered_ and excluded_ are reset by
// each call of Screen.
class Walker {
 public:
  explicit Walker(Scene& scene) : scene_(scene) {}

  // Registers an element and returns the id it really got, which may differ from the one asked
  // for. Callers that print or store an id must use the returned value, or the text would name an
  // element that a lookup can't find.
  std::string AddElement(std::string id, const std::string& kind, const std::string& title,
                         const std::shared_ptr<View>& target, bool covered) {
    id = VerbText::OneWordId(id);
    std::string unique = id;
    // The second holder of an id gets "#2", the third "#3": two untagged switches become "s" and
    // "s#2". The first one registered keeps the plain id, so a change in walk order changes ids.
    for (int n = 2; ids_.count(unique); ++n) unique = id + "#" + std::to_string(n);
    ids_.insert(unique);
    SceneElement element;
    element.Id = unique;
    element.Kind = kind;
    element.Title = title;
    element.Covered = covered;
    // Without a live target the element is still listed, with a default frame and an empty Target,
    // so its id and title can be seen though there is no view behind it.
    if (target && !target->IsDisposed()) {
      element.Frame = target->ScreenFrame();
      element.Target = target;
      // The focused input is noted under its final id, so FirstResponder can be looked up among
      // the elements. Inputs that don't pass through AddElement aren't noticed here.
      if (auto input = std::dynamic_pointer_cast<TextInputView>(target); input && input->IsFirstResponder())
        scene_.FirstResponder = unique;
    }
    scene_.Elements.push_back(element);
    return unique;
  }

  // Key buttons: "keys: k:a k:b ...".
  void KeysIn(View& view, Block& block) {
    std::function<void(View&)> walk = [&](View& v) {
      for (const auto& sub : v.Subviews()) {
        if (!Visible(*sub)) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(sub)) {
          std::string title = button->Title();
          std::string id = AddElement("k:" + title, "key", title, button, covered_);
          // The "keys:" prefix goes in only when the block is still empty. Collection calls KeysIn
          // once per cell with the same block, and this keeps the keys of all cells on a single
          // line.
          if (block.Lines.empty()) block.Lines.push_back("keys:");
          block.Lines.back() += " " + id;
          // The walk doesn't go into a button, so whatever the button is built from adds no keys
          // of its own.
          continue;
        }
        walk(*sub);
      }
    };
    walk(view);
  }

  // Shows the first column (index 0) with the selected row starred, as in "picker: A | *B | C".
  // Join drops rows with an empty title, unless it is the selected one, which still leaves its
  // star.
  std::string PickerText(PickerView& picker) {
    std::vector<std::string> parts;
    int selected = picker.SelectedRow(0);
    auto titles = picker.Titles(0);
    for (std::size_t i = 0; i < titles.size(); ++i)
      parts.push_back((static_cast<int>(i) == selected ? "*" : "") + titles[i]);
    return "picker: " + Join(parts, " | ");
  }

  // Fills out for one controller and registers its elements. The address of excluded is kept for
  // the walk, so the list must live until the call returns; a temporary in the call is enough. A
  // null controller, or one whose view isn't loaded, leaves out untouched and isn't forced to
  // load.
  void Screen(const std::shared_ptr<ViewController>& controller, SceneScreen& out, bool covered,
              const std::vector<View*>& excluded) {
    covered_ = covered;
    excluded_ = &excluded;
    std::vector<Block> blocks;
    std::vector<Inline> inlines;
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(controller)) {
      auto top = nav->TopViewController();
      if (top && top->IsViewLoaded() && Visible(*top->View())) Content(*top->View(), out, blocks, inlines);
      // Content has to run first, since it sets out.Busy, which the title line prints. Finish then
      // writes the body, TitleLine inserts at the front and ToolbarLine appends at the end, which
      // gives title, body, toolbar.
      Finish(out, blocks, inlines);
      TitleLine(*nav, out);
      ToolbarLine(*nav->Toolbar(), out);
    } else if (controller && controller->IsViewLoaded()) {
      Content(*controller->View(), out, blocks, inlines);
      Finish(out, blocks, inlines);
      // A plain controller has no bar, so its title line is left out when there is neither a title
      // nor a busy mark to show.
      out.Title = controller->Title();
      if (!out.Title.empty() || out.Busy)
        out.Lines.insert(out.Lines.begin(), "== " + out.Title + " ==" + (out.Busy ? "  [busy]" : ""));
    }
  }

 private:
  // Turns the loose texts into blocks and appends all blocks to out.Lines in reading order. Texts
  // are grouped by their y rounded to a whole point: 99.8 and 100.2 both fall in row 100 and share
  // a line, while 100.4 and 100.6 fall in rows 100 and 101.
  void Finish(SceneScreen& out, std::vector<Block>& blocks, std::vector<Inline>& inlines) {
    std::map<long, std::vector<Inline>> rows;
    for (auto& item : inlines) rows[std::lround(item.Y)].push_back(item);
    for (auto& [y, row] : rows) {
      std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
      std::vector<std::string> texts;
      for (const auto& item : row) texts.push_back(item.Text);
      // The row takes the x of its leftmost text, so it can be ordered against a block, such as a
      // search bar, that starts at the same height.
      blocks.push_back(Block{static_cast<double>(y), row.front().X, {Join(texts, "  ")}});
    }
    // Blocks whose y rounds to the same point are side by side and go left to right; the others go
    // top to bottom. Being stable, the sort keeps walk order for equal positions.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
      return std::lround(a.Y) != std::lround(b.Y) ? a.Y < b.Y : a.X < b.X;
    });
    for (const auto& block : blocks) out.Lines.insert(out.Lines.end(), block.Lines.begin(), block.Lines.end());
  }

  // The text a bar item shows in the title line, tried from the most special case down: nothing,
  // the back item, the page picker, a custom button, then the item's own title. Other custom views
  // fall through to that title.
  std::string ItemText(const std::shared_ptr<BarButtonItem>& item, bool back) {
    if (!item) return "";
    if (back) return "<Back";
    if (auto custom = item->CustomView()) {
      // The page picker has no title to tap by: its id stands in front.
      if (DriverHints::Role(*custom) == "page-picker")
        return std::string(PagePickerId) + " [page " + PageOf(*custom) + "]";
      if (auto button = std::dynamic_pointer_cast<Button>(custom)) return "[" + TouchWords::ControlName(*button) + "]";
    }
    return "[" + item->DisplayTitle() + "]";
  }

  // Gives "page/count" from the first paging scroll view found depth first. With a width of 320,
  // an offset of 640 and a content width of 1600 it gives "3/5".
  std::string PageOf(View& picker) {
    std::function<std::shared_ptr<ScrollView>(View&)> find = [&](View& v) -> std::shared_ptr<ScrollView> {
      for (const auto& sub : v.Subviews()) {
        if (auto scroll = std::dynamic_pointer_cast<ScrollView>(sub); scroll && scroll->PagingEnabled()) return scroll;
        if (auto found = find(*sub)) return found;
      }
      return nullptr;
    };
    auto scroll = find(picker);
    // A picker without a paging scroll view, or one not laid out yet, gives "?"; the width check
    // also keeps the divisions below from dividing by zero.
    if (!scroll || scroll->Bounds().Width() <= 0) return "?";
    double width = scroll->Bounds().Width();
    // Rounding picks the page that fills more of the view in the middle of a swipe: at width 320
    // an offset of 500 is 1.56 pages, which counts as page 3.
    long page = std::lround(scroll->ContentOffset().X / width) + 1;
    long count = std::lround(scroll->ContentSize().Width / width);
    return std::to_string(page) + "/" + std::to_string(count);
  }

  // Fills the title and bar fields and puts the title line in front of the lines already there, so
  // it must run after Finish.
  void TitleLine(NavigationController& nav, SceneScreen& out) {
    auto bar = nav.NavigationBar();
    auto top = nav.TopViewController();
    out.Title = top ? top->NavigationItem()->Title() : "";
    // With the bar hidden the title is still kept in out.Title, where popups read it for their
    // "over" text, but it isn't drawn, and the bar items are neither shown nor registered.
    if (nav.NavigationBarHidden() || !Visible(*bar)) {
      if (out.Busy) out.Lines.insert(out.Lines.begin(), "[busy]");
      return;
    }
    auto left = bar->ShownLeftItem();
    // The back item is told apart by identity with the bar's own BackItem, not by its title, so a
    // left item that merely says "Back" stays an ordinary "nl" item.
    bool back = left && left == bar->BackItem();
    auto right = bar->ShownRightItem();
    out.LeftItem = ItemText(left, back);
    out.RightItem = ItemText(right, false);
    if (left) {
      // An item without a view of its own falls back to the bar as target, so the element still
      // has a frame and a live view.
      auto target = left->View() ? left->View() : std::shared_ptr<View>(bar);
      AddElement(back ? "back" : "nl", back ? "back" : "item", back ? "Back" : left->DisplayTitle(), target, covered_);
    }
    if (right) {
      // The page picker gets its own id and kind, as its title doesn't help to address it.
      // ItemText prints the same constant id in front of the page, so the two have to stay in
      // step.
      bool pager = right->CustomView() && DriverHints::Role(*right->CustomView()) == "page-picker";
      if (pager) out.Page = PageOf(*right->CustomView());
      auto target = right->View() ? right->View() : std::shared_ptr<View>(bar);
      AddElement(pager ? PagePickerId : "nr", pager ? "page-picker" : "item", right->DisplayTitle(), target, covered_);
    }
    std::string line = "== " + out.Title + " ==";
    for (const auto& item : {out.LeftItem, out.RightItem})
      if (!item.empty()) line += "  " + item;
    if (out.Busy) line += "  [busy]";
    out.Lines.insert(out.Lines.begin(), line);
  }

  std::string ToolbarItemText(const BarButtonItem& item) {
    if (auto custom = item.CustomView()) return TouchWords::ControlName(*custom);
    return item.DisplayTitle();
  }

  // Registers the toolbar's items and appends one "toolbar:" line, straight to the end of
  // out.Lines. Nothing is added for a hidden toolbar, and no line for one that holds just spaces.
  void ToolbarLine(Toolbar& toolbar, SceneScreen& out) {
    if (!Visible(toolbar)) return;
    std::vector<std::string> parts;
    for (const auto& item : toolbar.Items()) {
      if (item->IsSpace()) continue;
      std::string title = ToolbarItemText(*item);
      // A tagged item is named by its tag, which doesn't change with its caption: tag 5 gives
      // "t5". Untagged ones are named by title.
      std::string id = item->Tag() != 0 ? "t" + std::to_string(item->Tag()) : "t:" + title;
      auto target = item->View() ? item->View() : std::shared_ptr<View>(toolbar.SelfAs<View>());
      id = AddElement(id, "toolbar", title, target, covered_);
      out.Toolbar.push_back(SceneItem{id, title, "", false});
      // An id of the "t:" form already carries the title and stands alone, while a tagged one gets
      // it added: "t5:Edit" for tag 5 titled Edit. The id proper is the part before that colon,
      // "t5".
      parts.push_back(id + (id.find(':') == std::string::npos && !title.empty() ? ":" + title : ""));
    }
    if (!parts.empty()) out.Lines.push_back("toolbar: " + Join(parts, " "));
  }

  // Compares addresses, so it matches exactly the overlay views that Build lists. Build renders
  // those as popups, and without this check their content would show up again in the root screen.
  bool Excluded(View& view) const {
    return excluded_ && std::find(excluded_->begin(), excluded_->end(), &view) != excluded_->end();
  }

  // Decides what one view contributes and descends where it isn't a known kind. Known containers
  // and leaves return early and take care of their own subviews, so a new kind has to be tested
  // before the recursion at the end, or its inner parts appear as separate texts.
  void Content(View& view, SceneScreen& out, std::vector<Block>& blocks, std::vector<Inline>& inlines) {
    if (!Visible(view) || Excluded(view)) return;
    auto self = view.SelfAs<View>();
    Rect at = view.ScreenFrame();
    if (auto busy = std::dynamic_pointer_cast<BusyIndicator>(self)) {
      // One running indicator marks the whole screen as busy, and a later idle one doesn't clear
      // the mark. The indicator has no line of its own.
      out.Busy = out.Busy || busy->IsBusy();
      return;
    }
    if (auto nested = std::dynamic_pointer_cast<NavigationController>(view.OwningController());
        nested && nested->View().get() == &view) {
      // The nested controller renders into a scratch screen of which just the lines are kept, as a
      // block at its position. Its title, toolbar and rows don't reach the fields of out, though
      // its elements are registered in the scene like any others.
      SceneScreen inner;
      bool covered = covered_;
      const auto* excluded = excluded_;
      Screen(nested, inner, covered, *excluded);
      covered_ = covered;
      excluded_ = excluded;
      blocks.push_back(Block{at.Y(), at.X(), inner.Lines});
      return;
    }
    if (auto chart = std::dynamic_pointer_cast<ChartView>(self)) {
      blocks.push_back(Block{at.Y(), at.X(), chart->DescriptionLines()});
      return;
    }
    if (auto bar = std::dynamic_pointer_cast<SearchBar>(self)) return Search(*bar, out, blocks);
    if (auto web = std::dynamic_pointer_cast<WebView>(self)) {
      auto lines = web->Describe();
      // The first line is copied into out.Web before the block takes the list over by move; the
      // other way round there would be nothing left to copy.
      out.Web = lines.front();
      blocks.push_back(Block{at.Y(), at.X(), std::move(lines)});
      return;
    }
    if (auto collection = std::dynamic_pointer_cast<CollectionView>(self)) return Collection(*collection, out, blocks);
    if (auto table = std::dynamic_pointer_cast<TableView>(self)) return Form(*table, out, blocks);
    if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(self)) {
      // ToolbarLine appends at the end of a screen's lines. A toolbar inside the content is drawn
      // into a scratch screen instead, and its line comes back as a block that is sorted by
      // position.
      SceneScreen bar;
      ToolbarLine(*toolbar, bar);
      out.Toolbar.insert(out.Toolbar.end(), bar.Toolbar.begin(), bar.Toolbar.end());
      if (!bar.Lines.empty()) blocks.push_back(Block{at.Y(), at.X(), bar.Lines});
      return;
    }
    if (auto text = Leaf(view, out)) {
      inlines.push_back(Inline{at.Y(), at.X(), *text});
      return;
    }
    // The loop runs over a copy of the child list, which also holds the children alive, so it
    // doesn't depend on the view's own list staying the same during the walk.
    for (const auto& sub : std::vector<std::shared_ptr<View>>(view.Subviews())) Content(*sub, out, blocks, inlines);
  }

  // A tag gives a short id that doesn't depend on the wording, "i3" for tag 3; otherwise the id is
  // built from name.
  std::string InputId(TextInputView& input, const std::string& name) {
    if (input.Tag() != 0) return "i" + std::to_string(input.Tag());
    return "i:" + name;
  }

  // A single element's text: labels, buttons, switches, inputs, pickers.
  std::optional<std::string> Leaf(View& view, SceneScreen& out) {
    // Returning nullopt means the view is no leaf, and Content goes on into its subviews. An empty
    // label returns an empty string instead: it ends the walk there and Join later leaves it out.
    auto self = view.SelfAs<View>();
    if (auto textView = std::dynamic_pointer_cast<TextView>(self)) {
      std::string id = AddElement(InputId(*textView, "text"), "input", "", self, covered_);
      std::string text = id + " [[" + OneLine(textView->Text()) + "]]";
      if (!textView->Editable()) text += " (read-only)";
      if (textView->IsFirstResponder()) text += "*";
      out.Texts.push_back(textView->Text());
      return text;
    }
    if (auto field = std::dynamic_pointer_cast<TextField>(self)) {
      // The placeholder is the one text a bare field has that doesn't change while typing, so an
      // untagged field is named by it, or by "field" when there is none.
      std::string name = field->Placeholder().empty() ? "field" : field->Placeholder();
      std::string id = AddElement(InputId(*field, name), "input", field->Placeholder(), self, covered_);
      return id + " " + FieldValue(*field);
    }
    if (auto toggle = std::dynamic_pointer_cast<Switch>(self)) {
      std::string id = AddElement(toggle->Tag() != 0 ? "s" + std::to_string(toggle->Tag()) : "s", "switch", "", self, covered_);
      return id + " " + (toggle->On() ? "(on)" : "(off)");
    }
    if (auto button = std::dynamic_pointer_cast<Button>(self)) {
      std::string title = TouchWords::ControlName(*button);
      if (title.empty()) title = "button";
      std::string role = DriverHints::Role(view);
      // The button that adds a tab gets the fixed id "tab+" whatever its tag or title. Others are
      // named by tag if they have one, else by title.
      std::string id = role == "tab-add" ? "tab+" : button->Tag() != 0 ? "b" + std::to_string(button->Tag()) : "b:" + title;
      id = AddElement(id, "button", title, self, covered_);
      out.Texts.push_back(title);
      // An id that starts with "b:" already shows the title. Any other is followed by it, so tag 7
      // titled Save renders as "b7 Save".
      return id.rfind("b:", 0) == 0 ? id : id + " " + title;
    }
    if (auto label = std::dynamic_pointer_cast<Label>(self)) {
      if (label->Text().empty()) return std::string();
      out.Texts.push_back(label->Text());
      return LabelText(*label);
    }
    if (auto picker = std::dynamic_pointer_cast<PickerView>(self)) return PickerText(*picker);
    if (auto date = std::dynamic_pointer_cast<DatePicker>(self)) return "date: " + date->Date().ToText();
    return std::nullopt;
  }

  // A label's text on one line; a dimmed (disabled) label's in parentheses,
  // as a field's placeholder is shown.
  static std::string LabelText(const Label& label) {
    std::string text = OneLine(label.Text());
    return label.Enabled() || text.empty() ? text : "(" + text + ")";
  }

  // Builds the value and its marks in a fixed order: focus, keyboard, input view, return key,
  // fixed. A focused empty field with placeholder Port, the numbers keyboard and a Next key reads
  // "(Port)* (numbers) [Next]".
  std::string FieldValue(TextField& field) {
    std::string text = field.SecureTextEntry() ? Masked(field.Text()) : field.Text();
    // Round brackets mean a placeholder, square ones a real value. An empty field without a
    // placeholder shows as "[]".
    std::string value = text.empty() && !field.Placeholder().empty() ? "(" + field.Placeholder() + ")" : "[" + text + "]";
    if (field.IsFirstResponder()) value += "*";
    if (field.KeyboardType() == KeyboardType::NumbersAndPunctuation) value += " (numbers)";
    if (field.KeyboardType() == KeyboardType::AsciiCapable) value += " (ascii)";
    if (std::dynamic_pointer_cast<DatePicker>(field.InputView())) value += " (date)";
    else if (std::dynamic_pointer_cast<PickerView>(field.InputView())) value += " (picker)";
    if (field.ReturnKeyType() == ReturnKeyType::Next) value += " [Next]";
    if (field.ReturnKeyType() == ReturnKeyType::Done) value += " [Done]";
    if (!field.Enabled()) value += " (fixed)";
    return value;
  }

  // Fills the search fields of out and adds one line. An empty, focused bar with placeholder Find
  // and its cancel button showing gives "search: (Find) [Cancel] *".
  void Search(SearchBar& bar, SceneScreen& out, std::vector<Block>& blocks) {
    Rect at = bar.ScreenFrame();
    out.HasSearch = true;
    out.SearchText = bar.Text();
    out.SearchFocused = bar.IsFirstResponder();
    out.SearchCancelShown = bar.ShowsCancelButton();
    AddElement("search", "search", bar.Placeholder(), bar.SelfAs<View>(), covered_);
    std::string line = "search: " + (bar.Text().empty() && !bar.Placeholder().empty() ? "(" + bar.Placeholder() + ")"
                                                                                      : "[" + bar.Text() + "]");
    // The cancel element exists just while the button is shown, so its absence from the scene
    // tells a test that there is nothing to cancel.
    if (bar.ShowsCancelButton()) {
      AddElement("cancelsearch", "search-cancel", "Cancel", bar.CancelButton(), covered_);
      line += " [Cancel]";
    }
    if (bar.IsFirstResponder()) line += " *";
    blocks.push_back(Block{at.Y(), at.X(), {line}});
  }

  struct Part {
    double X;
    std::string Text;
  };

  // The texts of a cell with their screen x, in x order; images as
  // {img:name}, a tappable image view as [>] (it becomes the detail element
  // of the row).
  std::vector<Part> CellParts(View& cell, bool* detail, std::shared_ptr<View>* detailView, bool buttons = true) {
    std::vector<Part> parts;
    std::function<void(View&)> walk = [&](View& v) {
      for (const auto& sub : v.Subviews()) {
        if (!Visible(*sub)) continue;
        Rect at = sub->ScreenFrame();
        if (auto label = std::dynamic_pointer_cast<Label>(sub)) {
          parts.push_back(Part{at.X(), LabelText(*label)});
        } else if (auto image = std::dynamic_pointer_cast<ImageView>(sub)) {
          if (HasTapRecognizer(*image)) {
            // The header is read with null for both pointers, hence the checks. If a cell has
            // several tappable images, the one walked last becomes the detail view.
            if (detail) *detail = true;
            if (detailView) *detailView = image;
            parts.push_back(Part{at.X(), "[>]"});
          } else if (image->Image()) {
            parts.push_back(Part{at.X(), "{img:" + ImageName(image->Image()) + "}"});
          }
        } else if (auto button = std::dynamic_pointer_cast<Button>(sub)) {
          // Tabs pass false here so that their close buttons don't end up in the tab's title.
          if (buttons) parts.push_back(Part{at.X(), TouchWords::ControlName(*button)});
        } else {
          walk(*sub);
        }
      }
    };
    walk(cell);
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.X < b.X; });
    // The marker is taken out again before returning. Callers learn of a tappable image through
    // detail and detailView, and draw it as the row's "[d...]" button instead of as cell text.
    std::erase_if(parts, [](const Part& part) { return part.Text == "[>]"; });
    return parts;
  }

  std::vector<std::string> CellTexts(View& cell, bool* detail, std::shared_ptr<View>* detailView,
                                     bool buttons = true) {
    std::vector<std::string> texts;
    for (auto& part : CellParts(cell, detail, detailView, buttons)) texts.push_back(part.Text);
    return texts;
  }

  // The grid's text columns as the picture shows them: a column starts at
  // each header caption's x, and a row's text goes under the caption it
  // stands below (texts left of the first caption get a column of their
  // own), so a row with an image or an empty caption stays under its header.
  static std::vector<std::vector<std::string>> Columns(const std::vector<Part>& header,
                                                       const std::vector<std::vector<Part>>& rows) {
    // Starts stay in ascending order because CellParts returned the captions sorted by x, and the
    // binary search below depends on it. Captions within half a point of the last start share its
    // column.
    std::vector<double> starts;
    for (const auto& part : header)
      if (starts.empty() || part.X > starts.back() + 0.5) starts.push_back(part.X);
    double leftmost = starts.empty() ? 0 : starts.front();
    for (const auto& row : rows)
      for (const auto& part : row) leftmost = std::min(leftmost, part.X);
    // Adds a column in front when some text lies left of the first caption. It also guarantees at
    // least one column when the header has no captions, which the search from begin() + 1 needs.
    if (starts.empty() || leftmost < starts.front() - 0.5) starts.insert(starts.begin(), leftmost);
    // The last column starting at or before x (within half a point): a
    // search, so that a wide row's render stays linear.
    auto columnOf = [&](double x) {
      // Finds the first start that lies right of x and steps back one. With starts 0, 10, 110 and
      // 210, x = 112 stops at 210 and gives column 2, the one at 110. The search skips the first
      // start, so a text left of everything still gets column 0 and the index can't go below zero.
      auto after = std::upper_bound(starts.begin() + 1, starts.end(), x, [](double at, double start) { return at < start - 0.5; });
      return static_cast<std::size_t>(after - starts.begin()) - 1;
    };
    std::vector<std::vector<std::string>> lines;
    auto place = [&](const std::vector<Part>& parts) {
      std::vector<std::string> cells(starts.size());
      for (const auto& part : parts) {
        auto& cell = cells[columnOf(part.X)];
        // Texts that fall under the same caption are joined with a space, so a column count never
        // depends on how many labels a cell has.
        if (!part.Text.empty()) cell += (cell.empty() ? "" : " ") + part.Text;
      }
      lines.push_back(std::move(cells));
    };
    place(header);
    for (const auto& row : rows) place(row);
    return lines;
  }

  // A row's open button, "  [d<row>]", with what it does when the view
  // says so ("  [d2:Choose]").
  std::string DetailButton(const std::string& row, const std::shared_ptr<View>& view) {
    // The view may be null, which gives an unlabelled button. The label serves both as the
    // element's title and as the text after the colon, so a row can be addressed by what its
    // button does.
    const std::string label = view ? view->AccessibilityLabel() : std::string();
    const std::string id = AddElement("d" + row, "detail", label, view, covered_);
    return "  [" + id + (label.empty() ? "" : ":" + label) + "]";
  }

  // Items of section 0 go by their row number alone, since most lists are addressed that way in
  // tests; other sections use the full path text to keep the ids apart.
  static std::string PathId(IndexPath path) {
    return path.Section == 0 ? std::to_string(path.Row) : path.ToText();
  }

  // Renders a collection in one of two shapes. A visible section header makes it a grid, with rows
  // lined up under the captions; without one it is a list whose role picks ids and details. Just
  // the cells on screen are covered, and MarkMore reports the rest.
  void Collection(CollectionView& collection, SceneScreen& out, std::vector<Block>& blocks) {
    Rect at = collection.ScreenFrame();
    auto headers = collection.VisibleSupplementaryViews(CollectionElementKind::SectionHeader);
    auto cells = collection.VisibleCells();
    // Rendering and MarkMore both need path order: the first and last cell are taken as the edges
    // of what is shown.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->Path() < b->Path(); });
    Block block{at.Y(), at.X(), {}};
    if (!headers.empty()) {
      // A grid: the header's captions, then one line per row.
      std::vector<std::vector<Part>> rows;
      auto headerParts = CellParts(*headers.front(), nullptr, nullptr);
      std::vector<std::string> marks;
      std::vector<std::string> buttons;
      for (const auto& cell : cells) {
        bool detail = false;
        std::shared_ptr<View> detailView;
        auto parts = CellParts(*cell, &detail, &detailView);
        std::vector<std::string> texts;
        for (const auto& part : parts) texts.push_back(part.Text);
        std::string id = PathId(cell->Path());
        // A row's title is its leftmost text, or its id when the cell has no text at all.
        std::string title = texts.empty() ? id : texts.front();
        AddElement(id, "row", title, cell, covered_);
        buttons.push_back(detail ? DetailButton(id, detailView) : "");
        out.GridRows.push_back(SceneGridRow{cell->Path().Row, texts, cell->Selected(), detail});
        // The parts are moved away last, after texts has copied the strings. rows, marks and
        // buttons grow by one per cell, so the same index means the same row in all three when the
        // lines are put together.
        rows.push_back(std::move(parts));
        marks.push_back((cell->Selected() ? "*" : " ") + id);
      }
      for (const auto& part : headerParts) out.GridHeader.push_back(part.Text);
      // Columns padded to their widest text.
      auto lines = Columns(headerParts, rows);
      std::vector<std::size_t> widths(lines.front().size(), 0);
      for (const auto& line : lines)
        for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], Utf8::Length(line[i]));
      // Two columns hold the selection star or space plus a one-digit id; longer ids widen the
      // column for the header and all rows alike.
      std::size_t markWidth = 2;
      for (const auto& m : marks) markWidth = std::max(markWidth, Utf8::Length(m));
      // Pads by the shared widths, then trims trailing spaces before the tail, so a detail button
      // follows the last text directly. With widths 5 and 4, a selected row 1 holding alpha and 22
      // gives "*1 | alpha | 22".
      auto line = [&](const std::string& mark, const std::vector<std::string>& row, const std::string& tail) {
        std::string text = Pad(mark, markWidth);
        for (std::size_t i = 0; i < row.size(); ++i) text += " | " + Pad(row[i], widths[i]);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + tail;
      };
      block.Lines.push_back(line("", lines.front(), ""));
      for (std::size_t r = 0; r < rows.size(); ++r) block.Lines.push_back(line(marks[r], lines[r + 1], buttons[r]));
      // Position 1 puts the "more above" line under the captions rather than over them.
      MarkMore(block, 1, CollectionCounts(collection), cells);
    } else {
      std::string role = RoleOf(collection);
      for (const auto& cell : cells) {
        bool detail = false;
        std::shared_ptr<View> detailView;
        // A tab's buttons are its close buttons, shown apart.
        auto texts = CellTexts(*cell, &detail, &detailView, role != "tabs");
        std::string index = PathId(cell->Path());
        // Cells of a keys collection add their buttons to one shared line and don't become tiles,
        // so out.Items stays empty for them.
        if (role == "keys") {
          KeysIn(*cell, block);
          continue;
        }
        std::string title;
        std::string image;
        // An image part has the form "{img:name}": five characters in front and one behind, so
        // "{img:key}" has size 9 and substr(5, 3) gives "key". The last image wins, while other
        // texts are joined into the title.
        for (const auto& t : texts)
          if (t.rfind("{img:", 0) == 0) image = t.substr(5, t.size() - 6);
          else if (!t.empty()) title += (title.empty() ? "" : " ") + t;
        // The prefix keeps menu entries and tabs from clashing with plain tiles at the same index:
        // entry 3 is "m3", "tab3" or just "3".
        std::string id = role == "menu" ? "m" + index : role == "tabs" ? "tab" + index : index;
        id = AddElement(id, role == "menu" ? "menu" : role == "tabs" ? "tab" : "tile", title, cell, covered_);
        out.Items.push_back(SceneItem{id, title, image, cell->Selected()});
        std::string text = (cell->Selected() ? "*" : " ") + id + " " + title;
        // A menu entry's image is left out of the line but is still kept in out.Items.
        if (!image.empty() && role != "menu") text += " (" + image + ")";
        // A tile's tappable image (its detail icon) is shown and addressable
        // as d<index>.
        if (detail && role != "menu" && role != "tabs")
          text += DetailButton(index, detailView);
        // Extends text in place, so it has to come before the line is pushed.
        if (role == "tabs") CloseButtonOf(*cell, index, text);
        block.Lines.push_back(text);
      }
      // Tabs and keys scroll sideways; their rows say nothing of more.
      if (role != "tabs" && role != "keys") MarkMore(block, 0, CollectionCounts(collection), cells);
    }
    blocks.push_back(block);
  }

  static std::vector<int> CollectionCounts(CollectionView& collection) {
    std::vector<int> counts;
    for (int s = 0; s < collection.NumberOfSections(); ++s) counts.push_back(collection.NumberOfItemsInSection(s));
    return counts;
  }

  static std::vector<int> TableCounts(TableView& table) {
    std::vector<int> counts;
    for (int s = 0; s < table.NumberOfSections(); ++s) counts.push_back(table.NumberOfRows(s));
    return counts;
  }

  // "(N more above)" at `from` and "(N more below)" at the end of the block
  // when the list holds rows beyond the ones shown (cells sorted by path;
  // `counts` the rows per section).
  template <class Cells>
  static void MarkMore(Block& block, std::size_t from, const std::vector<int>& counts, const Cells& cells) {
    // Without visible cells there is no edge to count from, so nothing is said, even if the list
    // has rows.
    if (cells.empty()) return;
    long total = 0;
    std::vector<long> starts;
    for (int count : counts) {
      starts.push_back(total);
      total += count;
    }
    // Turns a path into its position in the whole list. With sections of 3 and 5 rows the starts
    // are 0 and 3 and the total is 8. If the cells shown run from section 0 row 2 to section 1 row
    // 1, they lie at 2 and 4, so there are 2 above and 8 - 4 - 1 = 3 below. A section beyond the
    // counts gives 0 instead of reading past the end.
    auto flat = [&](const IndexPath& path) {
      const auto section = static_cast<std::size_t>(path.Section);
      return section < starts.size() ? starts[section] + path.Row : 0L;
    };
    const long above = flat(cells.front()->Path());
    const long below = total - flat(cells.back()->Path()) - 1;
    // The insert position is limited to the block's size, so a from beyond the last line appends
    // instead of running past the end.
    if (above > 0)
      block.Lines.insert(block.Lines.begin() + static_cast<long>(std::min(from, block.Lines.size())),
                         "(" + std::to_string(above) + " more above)");
    if (below > 0) block.Lines.push_back("(" + std::to_string(below) + " more below)");
  }

  // Registers the button under the tab's own index, so "x2" belongs to "tab2", and appends "
  // [x2]" to the tab's line.
  void CloseButtonOf(View& cell, const std::string& index, std::string& text) {
    std::function<void(View&)> walk = [&](View& v) {
      for (const auto& sub : v.Subviews()) {
        if (!Visible(*sub)) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(sub)) {
          AddElement("x" + index, "tab-close", "", button, covered_);
          text += "  [x" + index + "]";
          return;
        }
        walk(*sub);
      }
    };
    walk(cell);
  }

  // The editor of a form row: a view of the content with a tag of 100 or
  // more (not the caption label).
  std::shared_ptr<View> EditorOf(TableViewCell& cell) {
    std::shared_ptr<View> found;
    std::function<void(View&)> walk = [&](View& v) {
      for (const auto& sub : v.Subviews()) {
        // The test of found is what ends the search: the return below leaves one level of the
        // recursion, and the loops further up would otherwise go on and replace the first match
        // with a later one.
        if (found || sub == cell.TextLabel() || !Visible(*sub)) continue;
        if (sub->Tag() >= 100 && (std::dynamic_pointer_cast<TextInputView>(sub) || std::dynamic_pointer_cast<Switch>(sub) ||
                                  std::dynamic_pointer_cast<Label>(sub))) {
          found = sub;
          return;
        }
        walk(*sub);
      }
    };
    walk(*cell.ContentView());
    return found;
  }

  // A button of a form row beside its editor (outside it): the row's own
  // action. Its id is its hint's id prefix and the row's field number
  // ("n2" beside "f2"), else the id of any button (b<tag>, b:<title>).
  std::shared_ptr<Button> RowButtonOf(TableViewCell& cell, const std::shared_ptr<View>& editor) {
    std::shared_ptr<Button> found;
    std::function<void(View&)> walk = [&](View& v) {
      for (const auto& sub : v.Subviews()) {
        if (found || !Visible(*sub) || sub == editor) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(sub)) {
          found = button;
          return;
        }
        walk(*sub);
      }
    };
    walk(*cell.ContentView());
    return found;
  }

  // Besides returning the text it stores the button's final id in row.Button, so it must run
  // before the row is copied into out.FormRows. A hint prefix of "n" on field 2 with the title
  // Choose gives id "n2" and text "[n2 Choose]"; a "b:" id already holds the title and stands
  // alone.
  std::string RowButtonText(Button& button, int field, SceneFormRow& row) {
    std::string title = TouchWords::ControlName(button);
    if (title.empty()) title = "button";
    const DriverHint* hint = DriverHints::For(button);
    std::string id = hint && !hint->IdPrefix.empty() ? hint->IdPrefix + std::to_string(field)
                     : button.Tag() != 0                ? "b" + std::to_string(button.Tag())
                                                        : "b:" + title;
    row.Button = AddElement(id, "button", title, button.SelfAs<View>(), covered_);
    return "[" + (row.Button.rfind("b:", 0) == 0 ? row.Button : row.Button + " " + title) + "]";
  }

  // Renders a table as a form, one line and one SceneFormRow per visible cell. The kind of editor
  // found by EditorOf decides the row's kind, value and text; a row without one is a plain row
  // that can still be selected or disclosed.
  void Form(TableView& table, SceneScreen& out, std::vector<Block>& blocks) {
    Rect at = table.ScreenFrame();
    Block block{at.Y(), at.X(), {}};
    auto cells = table.VisibleCells();
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->Path() < b->Path(); });
    std::size_t captionWidth = 0;
    for (const auto& cell : cells) captionWidth = std::max(captionWidth, Utf8::Length(OneLine(cell->TextLabel()->Text())));
    // No section has this number, so the first cell always counts as a change and gets its
    // section's title printed.
    int section = -1;
    for (const auto& cell : cells) {
      IndexPath path = cell->Path();
      if (path.Section != section) {
        section = path.Section;
        // The title is printed when the first visible cell of a section comes up, whether or not
        // the header view itself is still on screen.
        if (auto title = table.HeaderTitle(section); title && !title->empty()) {
          out.SectionHeaders.push_back(*title);
          block.Lines.push_back("-- " + *title + " --");
        }
      }
      SceneFormRow row;
      row.Section = path.Section;
      row.Caption = OneLine(cell->TextLabel()->Text());
      row.Disclosure = cell->Accessory() == CellAccessory::DisclosureIndicator;
      row.Selected = cell->Selected();
      row.Movable = table.Editing() && table.IsRowMovable(path);
      std::string editorText;
      // While the table is being edited its editors are ignored, so rows are named by position
      // ("r...") and show the selection and move marks instead of values.
      auto editor = table.Editing() ? nullptr : EditorOf(*cell);
      std::shared_ptr<View> target = cell;
      if (editor) {
        // Editor tags start at 100, and the field number is what lies above that: tag 102 gives
        // "f2". EditorOf accepts no tag below 100, so the number can't be negative.
        row.Id = "f" + std::to_string(editor->Tag() - 100);
        target = editor;
        if (auto field = std::dynamic_pointer_cast<TextField>(editor)) {
          row.Kind = field->SecureTextEntry() ? "secure" : "text";
          // The structured value is masked just like the text from FieldValue, so the plain text
          // of a secure field gets into neither form of the row.
          row.Value = field->SecureTextEntry() ? Masked(field->Text()) : field->Text();
          row.Placeholder = field->Placeholder();
          row.Focused = field->IsFirstResponder();
          row.Enabled = field->Enabled();
          if (field->KeyboardType() == KeyboardType::NumbersAndPunctuation) row.Hint = "numbers";
          if (field->KeyboardType() == KeyboardType::AsciiCapable) row.Hint = "ascii";
          // Set after the keyboard type on purpose of order: a date or picker input view replaces
          // a "numbers" or "ascii" hint, since it is what the user really sees. The text from
          // FieldValue shows both marks.
          if (std::dynamic_pointer_cast<DatePicker>(field->InputView())) row.Hint = "date";
          else if (std::dynamic_pointer_cast<PickerView>(field->InputView())) row.Hint = "picker";
          if (field->ReturnKeyType() == ReturnKeyType::Next) row.ReturnKey = "Next";
          if (field->ReturnKeyType() == ReturnKeyType::Done) row.ReturnKey = "Done";
          editorText = FieldValue(*field);
        } else if (auto textView = std::dynamic_pointer_cast<TextView>(editor)) {
          row.Kind = "text-view";
          row.Value = textView->Text();
          row.Focused = textView->IsFirstResponder();
          editorText = "[[" + OneLine(textView->Text()) + "]]" + (row.Focused ? "*" : "");
        } else if (auto toggle = std::dynamic_pointer_cast<Switch>(editor)) {
          row.Kind = "switch";
          row.Value = toggle->On() ? "on" : "off";
          row.Enabled = toggle->Enabled();
          editorText = toggle->On() ? "(on)" : "(off)";
        } else if (auto label = std::dynamic_pointer_cast<Label>(editor)) {
          row.Kind = "label";
          row.Value = label->Text();
          row.Dimmed = !label->Enabled();
          editorText = LabelText(*label);
        }
      } else {
        row.Id = "r" + path.ToText();
        row.Kind = "none";
      }
      if (row.Disclosure) editorText += editorText.empty() ? ">" : " >";
      // The element points at the editor if there is one, so acting on "f2" reaches the input
      // itself and not the cell around it.
      row.Id = AddElement(row.Id, "form", row.Caption, target, covered_);
      if (auto button = editor ? RowButtonOf(*cell, editor) : nullptr)
        editorText += "  " + RowButtonText(*button, editor->Tag() - 100, row);
      // A row with an editor is also addressable as a row (its caption).
      if (editor) AddElement("r" + path.ToText(), "row", "", cell, covered_);
      // The id takes at least four places and the caption the width of the longest visible one.
      // With a caption width of 6, field 2 called Port holding 22 reads "f2   Port    [22]
      // (numbers)".
      std::string line = Pad(row.Id, 4) + " " + Pad(row.Caption, captionWidth);
      if (!editorText.empty()) line += "  " + editorText;
      // The tick is drawn in editing mode only; outside it the selection can be read from
      // row.Selected but not from the line.
      if (row.Selected && table.Editing()) line += "  ✓";
      if (row.Movable) line += "  ≡";
      while (!line.empty() && line.back() == ' ') line.pop_back();
      block.Lines.push_back(line);
      out.FormRows.push_back(row);
    }
    MarkMore(block, 0, TableCounts(table), cells);
    blocks.push_back(block);
  }

  Scene& scene_;
  // Ids handed out so far for the whole scene, across screens, popups, alert and keyboard. It
  // isn't cleared between screens.
  std::set<std::string> ids_;
  bool covered_ = false;
  // Borrowed from the caller of Screen and meaningful only during that call.
  const std::vector<View*>* excluded_ = nullptr;
};

// The overlays above a window's root view: views added over the root
// screen's own content (popups).
std::vector<std::shared_ptr<View>> Overlays(const std::shared_ptr<ViewController>& root) {
  std::vector<std::shared_ptr<View>> overlays;
  if (!root || !root->IsViewLoaded()) return overlays;
  auto rootView = root->View();
  auto nav = std::dynamic_pointer_cast<NavigationController>(root);
  // The navigation controller's own pieces: bar, toolbar and the loaded views of its stack.
  // Leaving one out would make it look like a popup and mark the main screen as covered.
  std::set<View*> own;
  if (nav) {
    own.insert(nav->NavigationBar().get());
    own.insert(nav->Toolbar().get());
    for (const auto& c : nav->ViewControllers())
      if (c->IsViewLoaded()) own.insert(c->View().get());
  }
  for (const auto& sub : rootView->Subviews()) {
    if (!Visible(*sub) || own.count(sub.get())) continue;
    auto controller = sub->OwningController();
    bool popup = DriverHints::Role(*sub) == "popup" || (controller && DriverHints::Role(*controller) == "popup");
    // A controller's root view that sits here without the controller being a child of root was put
    // over the screen from elsewhere, so it counts as an overlay.
    bool foreign = controller && controller->View() == sub && controller->ParentViewController() != root;
    // Under a navigation controller whatever isn't its own is an overlay. A plain controller's
    // subviews are mostly its normal content, so there a popup role or a foreign controller is
    // required.
    if (nav || popup || foreign) overlays.push_back(sub);
  }
  return overlays;
}

// The content controller of an overlay and the panel holding it: the first
// controller root view inside the overlay, and its superview.
std::pair<std::shared_ptr<ViewController>, std::shared_ptr<View>> ContentOf(const std::shared_ptr<View>& overlay) {
  // Goes breadth first, so the controller view nearest the overlay wins over one nested deeper
  // inside its content.
  std::vector<std::shared_ptr<View>> queue(overlay->Subviews().begin(), overlay->Subviews().end());
  // Counts by index because the queue grows inside the loop, which would invalidate iterators. For
  // the same reason view is a copy of the pointer and not a reference into the queue.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    auto view = queue[i];
    if (!Visible(*view)) continue;
    if (auto controller = view->OwningController(); controller && controller->View() == view)
      return {controller, view->Superview()};
    queue.insert(queue.end(), view->Subviews().begin(), view->Subviews().end());
  }
  // With no controller view inside, the overlay stands for its own panel. The controller may be
  // null here, and Build then lists the popup with its frame but no content.
  return {overlay->OwningController(), overlay};
}

std::string SizeText(const Rect& r) { return Number(r.Width()) + "x" + Number(r.Height()); }

// Writes the alert twice, as SceneAlert for assertions and as lines for the render. Actions and
// Cancel are filled together, so index i means the same action in both and in the id "a<i>".
void Alert(Walker& walker, AlertController& alert, Scene& scene) {
  SceneAlert info;
  info.Title = alert.Title();
  info.Message = alert.Message();
  std::vector<std::string> actions;
  auto view = alert.View();
  for (std::size_t i = 0; i < alert.Actions().size(); ++i) {
    const auto& action = alert.Actions()[i];
    info.Actions.push_back(action->Title());
    info.Cancel.push_back(action->Style() == AlertActionStyle::Cancel);
    // Buttons are found by tag, counting down from -2000: action 0 has -2000 and action 1 has
    // -2001. The view that builds the buttons has to number them in the order of Actions().
    auto button = view->ViewWithTag(-2000 - static_cast<int>(i));
    std::string id = walker.AddElement("a" + std::to_string(i), "alert-action", action->Title(), button, false);
    actions.push_back(id + " " + action->Title() + (action->Style() == AlertActionStyle::Cancel ? " (cancel)" : ""));
  }
  scene.Lines.push_back("alert: " + OneLine(info.Title));
  if (!info.Message.empty()) scene.Lines.push_back("  " + OneLine(info.Message));
  for (const auto& sub : view->Subviews())
    if (auto input = std::dynamic_pointer_cast<TextInputView>(sub); input && Visible(*input)) {
      info.Field = input->Text();
      std::string id = walker.AddElement("i:alert", "input", "", input, false);
      scene.Lines.push_back("  " + id + " [[" + OneLine(input->Text()) + "]]" + (input->IsFirstResponder() ? "*" : ""));
    }
  scene.Lines.push_back("  " + Join(actions, "  "));
  scene.Alert = info;
}

// Describes the keyboard for the focused input and does nothing unless one is shown. The zone
// counts as uncovered, so its elements are registered with covered set to false.
void KeyboardZone(Walker& walker, Scene& scene) {
  auto input = Keyboard::Input();
  if (!Keyboard::IsShown() || !input) return;
  auto inputView = Keyboard::ShownInputView();
  auto accessory = Keyboard::ShownAccessoryView();
  double accessoryHeight = accessory ? accessory->Frame().Height() : 0;
  // The accessory bar is part of the keyboard's frame but not of the reported height: a frame of
  // 260 with an accessory of 44 gives 216.
  scene.KeyboardHeight = Keyboard::Frame().Height() - accessoryHeight;
  std::string line;
  std::vector<std::string> extra;
  // No input view of its own means the input uses the system keyboard, whose keys aren't listed. A
  // picker or date view adds a line with its value, and any other view is searched for key buttons
  // below.
  if (!inputView) {
    scene.Keyboard = "system";
    if (input->KeyboardType() == KeyboardType::NumbersAndPunctuation) scene.Keyboard += " (numbers)";
    if (input->KeyboardType() == KeyboardType::AsciiCapable) scene.Keyboard += " (ascii)";
  } else if (auto picker = std::dynamic_pointer_cast<PickerView>(inputView)) {
    scene.Keyboard = "picker";
    walker.AddElement("picker", "picker", "", picker, false);
    extra.push_back(walker.PickerText(*picker));
  } else if (auto date = std::dynamic_pointer_cast<DatePicker>(inputView)) {
    scene.Keyboard = "date";
    walker.AddElement("picker", "picker", "", date, false);
    extra.push_back("date: " + date->Date().ToText());
  } else {
    scene.Keyboard = "custom";
  }
  line = "keyboard: " + scene.Keyboard + " " + Number(scene.KeyboardHeight);
  if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(accessory)) {
    std::vector<std::string> titles;
    for (const auto& item : toolbar->Items()) {
      if (item->IsSpace()) continue;
      std::string title = item->DisplayTitle();
      if (auto custom = item->CustomView()) title = TouchWords::ControlName(*custom);
      // As in the bars, an item without a view points at the toolbar, so it still has a frame.
      auto target = item->View() ? item->View() : std::shared_ptr<View>(toolbar);
      walker.AddElement("acc:" + title, "accessory", title, target, false);
      titles.push_back(title);
    }
    scene.AccessoryItems = titles;
    if (!titles.empty()) line += " | accessory: " + Join(titles, " ");
  }
  scene.Lines.push_back(line);
  scene.Lines.insert(scene.Lines.end(), extra.begin(), extra.end());
  if (inputView && scene.Keyboard == "custom") {
    // KeysIn writes its prefix only into an empty block, so the keys start a fresh one here.
    Block block;
    walker.KeysIn(*inputView, block);
    scene.Lines.insert(scene.Lines.end(), block.Lines.begin(), block.Lines.end());
  }
}

}  // namespace

// Puts the scene together from front to back: presentation, popups from the top down, the main
// screen, the keyboard, then the screen line. The walking order differs from the printing order,
// since the main screen is walked before the popups.
Scene SceneBuilder::Build() {
  Scene scene;
  auto& app = Application::Shared();
  scene.OpenedUrls = app.OpenedUrls();
  auto window = app.KeyWindow();
  // Without a usable window the scene holds just this line and the opened URLs; the other fields
  // keep their defaults.
  if (!window || window->IsDisposed()) {
    scene.Lines.push_back("(no window)");
    return scene;
  }
  Walker walker(scene);
  auto root = window->RootViewController();
  auto overlays = Overlays(root);
  auto presented = window->TopPresented();
  scene.QueuedPresentations = window->QueuedPresentationCount();
  // Set before the walks, because it is passed to them and ends up in each main element's Covered
  // flag.
  scene.MainCovered = !overlays.empty() || presented != nullptr;
  std::vector<View*> excluded;
  // Plain pointers are enough, as overlays holds the views alive until Build returns.
  for (const auto& o : overlays) excluded.push_back(o.get());

  // The top presentation.
  if (auto alert = std::dynamic_pointer_cast<AlertController>(presented)) {
    Alert(walker, *alert, scene);
  } else if (presented) {
    SceneScreen screen;
    // Nothing lies over the top presentation, so its elements count as reachable.
    walker.Screen(presented, screen, false, excluded);
    scene.Lines.insert(scene.Lines.end(), screen.Lines.begin(), screen.Lines.end());
    scene.Presented = screen;
  }
  if (scene.QueuedPresentations > 0)
    scene.Lines.push_back("(" + std::to_string(scene.QueuedPresentations) + " more presentations queued)");

  // The root screen first (it names what the popups are over), rendered
  // after them.
  walker.Screen(root, scene.Main, scene.MainCovered, excluded);

  // Later overlays lie on top, so the loop runs backwards to fill Popups topmost first. The main
  // screen has already taken its ids, and a popup button with the same id as one of them gets the
  // "#2".
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
    auto [content, panel] = ContentOf(*it);
    ScenePopup popup;
    popup.Frame = panel->ScreenFrame();
    popup.Over = scene.Main.Title;
    // Just the topmost popup can be reached, and not even that one while something is presented
    // over it.
    bool coveredPopup = presented != nullptr || it != overlays.rbegin();
    if (content) walker.Screen(content, popup.Content, coveredPopup, {});
    scene.Lines.insert(scene.Lines.end(), popup.Content.Lines.begin(), popup.Content.Lines.end());
    scene.Lines.push_back("(popup " + SizeText(popup.Frame) + " at " + Number(popup.Frame.X()) + "," +
                          Number(popup.Frame.Y()) + " over " + popup.Over + ")");
    scene.Popups.push_back(std::move(popup));
  }
  // MainCovered is also set by a presentation, so this line can appear without any popup in the
  // scene.
  if (scene.MainCovered) scene.Lines.push_back("(under popup)");
  scene.Lines.insert(scene.Lines.end(), scene.Main.Lines.begin(), scene.Main.Lines.end());
  // Runs after the screens, so its lines follow theirs and its ids give way to ids already taken.
  KeyboardZone(walker, scene);
  scene.Orientation = VerbText::OrientationName(app.InterfaceOrientation());
  scene.Lines.push_back("screen: " + scene.Orientation + " " + SizeText(window->Frame()));
  return scene;
}

// Dumps the view hierarchy of all windows, two spaces per level. Unlike Build it includes hidden
// and fully transparent views and marks them, so it can show why something is missing from the
// scene.
std::string SceneBuilder::Tree() {
  std::ostringstream out;
  std::function<void(View&, int)> dump = [&](View& view, int depth) {
    if (view.IsDisposed()) return;
    Rect f = view.Frame();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << DriverHints::DisplayName(view) << " ("
        << Number(f.X()) << "," << Number(f.Y()) << " " << SizeText(f) << ")";
    if (view.Tag() != 0) out << " tag " << view.Tag();
    if (view.Hidden()) out << " hidden";
    if (view.Alpha() < 1) out << " alpha " << Number(view.Alpha());
    if (auto label = dynamic_cast<Label*>(&view); label && !label->Text().empty()) out << " \"" << OneLine(label->Text()) << "\"";
    if (auto button = dynamic_cast<Button*>(&view); button && !button->Title().empty()) out << " \"" << button->Title() << "\"";
    // Secure inputs are masked here as well, which keeps their text out of a dumped tree.
    if (auto input = dynamic_cast<TextInputView*>(&view))
      out << " [" << (input->SecureTextEntry() ? Masked(input->Text()) : OneLine(input->Text())) << "]";
    if (auto image = dynamic_cast<ImageView*>(&view); image && image->Image()) out << " {img:" << ImageName(image->Image()) << "}";
    // The controller's name stands at its root view alone; the views inside it share the owner and
    // would repeat the name on many lines.
    if (auto controller = view.OwningController(); controller && controller->IsViewLoaded() && controller->View().get() == &view)
      out << " <" << DriverHints::DisplayName(*controller) << ">";
    out << "\n";
    for (const auto& sub : view.Subviews()) dump(*sub, depth + 1);
  };
  for (const auto& window : Application::Shared().Windows()) dump(*window, 0);
  return out.str();
}

// Collects the titles of screens with unsaved changes, from the last window to the first. Hidden
// and disposed subtrees are left out, but a view that is merely transparent is still asked.
std::vector<std::string> SceneBuilder::UnsavedScreens() {
  std::vector<std::string> titles;
  std::function<void(View&)> walk = [&](View& view) {
    if (view.IsDisposed() || view.Hidden()) return;
    // Subviews come first, so the title of a screen nested in another is listed before the one
    // around it.
    for (const auto& sub : view.Subviews()) walk(*sub);
    auto controller = view.OwningController();
    // The comparison with the controller's root view makes each controller answer once, not once
    // for every view it owns.
    if (controller && controller->IsViewLoaded() && controller->View().get() == &view &&
        DriverHints::HasUnsavedChanges(*controller))
      titles.push_back(controller->Title());
  };
  auto windows = Application::Shared().Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) walk(**it);
  return titles;
}

}  // namespace Platform
