// One row of a detail (form) screen and the kinds of rows. A plain record
// made by the screen subclasses; the data source builds an editor for it
// and writes every edit into the screen's entity under the row's Key.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace QuarnLib {

// The row kinds; item lists hold only these codes.
struct DetailItemKind {
  static constexpr int32_t Text = 0;        // one-line text field
  static constexpr int32_t LongText = 1;    // multi-line label, long-text editor
  static constexpr int32_t Number = 2;      // text field writing a 32-bit integer
  static constexpr int32_t Secret = 3;      // text field with secure entry
  static constexpr int32_t Switch = 4;      // switch writing a boolean
  static constexpr int32_t MenuChoice = 5;  // label, popup menu of the options
  static constexpr int32_t ListChoice = 6;  // label, select list of the options
  static constexpr int32_t ReadOnly = 7;    // label only
  static constexpr int32_t Color = 8;       // label, colour picker (hex text)
  static constexpr int32_t NamedColor = 9;  // label, named-colour list
  static constexpr int32_t Header = 10;     // starts a section
  static constexpr int32_t Selectable = 11; // no editor; selection sets Selected
  static constexpr int32_t Date = 12;       // text field with a date picker
  static constexpr int32_t DateTime = 13;   // text field with a date-and-time picker

  // Rows of these kinds show a disclosure indicator and open a picker.
  static bool OpensPicker(int32_t kind) {
    return kind == LongText || kind == MenuChoice || kind == ListChoice || kind == Color || kind == NamedColor;
  }
};

class DetailItem {
 public:
  // What a colour or named-colour pick hands to OnPicked and
  // OnPickCancelled: the picked colour (Platform::ColorPtr) or the chosen
  // named-colour entry (std::shared_ptr<ColorOption>).
  using PickCallback = std::function<void(const std::any& picked)>;

  DetailItem() = default;
  DetailItem(int32_t kind, std::string key, std::string title, std::string placeholder = {})
      : Title(std::move(title)), Key(std::move(key)), Placeholder(std::move(placeholder)), Kind(kind) {}

  // Row caption; for a Header item the section title.
  std::string Title;
  // Name of the entity member (or dictionary key) the row edits; also the
  // row's cell reuse identifier.
  std::string Key;
  // Choices offered by MenuChoice and ListChoice rows.
  std::vector<Platform::Value> Options;
  // Display text of one option; without it an option shows as its text.
  std::function<std::string(const Platform::Value& option)> OptionText;
  // After a Color or NamedColor pick, with the picked colour or entry.
  PickCallback OnPicked;
  // When the colour picker is cancelled, with its colour.
  PickCallback OnPickCancelled;
  // Placeholder of a text-field row; also the mark of a value a row map
  // does not hold at all (a new row's field left to the server's default),
  // where it is not empty.
  std::string Placeholder;
  // The mark of a null value (a database NULL): a text-field row whose
  // value is null shows it as its placeholder until the row is edited, a
  // label row shows it as its text, dimmed, and a switch row shows it dimmed
  // in the switch's place until the switch is set. Empty: a null shows as
  // empty (a switch as off).
  std::string NullText;
  // The row shows a NULL button beside its editor: a tap sets the value to
  // null, shown with NullText, until the row is edited again.
  bool OffersNull = false;
  int32_t Kind = DetailItemKind::Text;
  // A Number row that writes an exact decimal text (a table row's numeric
  // column) instead of a 32-bit integer.
  bool Decimal = false;
  // A Decimal row of a whole-number column: a fraction would be rounded by
  // the server, so only whole numbers (of any length) are taken.
  bool Whole = false;
  // Selection state of a Selectable row, kept while the screen lives.
  bool Selected = false;

  // The display text of one option.
  std::string TextOf(const Platform::Value& option) const;
};

using DetailItemPtr = std::shared_ptr<DetailItem>;

}  // namespace QuarnLib
