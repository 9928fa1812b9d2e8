/*
 * Looks up the table-data screens' captions and messages by key and fills in those that carry
 * values. Localize does the look-up for plain texts and formats alike; a method with parameters
 * then hands the text to Platform::FormatComposite with its arguments in placeholder order. That
 * order is a contract with the resource files: swapping two arguments here changes what {0} and
 * {1} mean in each language's text.
 */
#include "tools/tabledata/TableDataTexts.h"

#include <quarn/BuildSettings.h>

#include <nlohmann/json.hpp>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
// A missing text is no error: the key comes back in its place. For a formatted text the key then
// serves as the format, and it has no placeholder for the arguments.
std::string Localize(const std::string& key) {
  // Built on the first call and kept until the program ends; the language is asked for again on
  // each call, so it is not fixed along with the tables.
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "TableDataTexts");
  return tables.Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}
}  // namespace

// With a text of "{0} / {1}", page 3 of 12 becomes "3 / 12".
std::string TableDataTexts::PageTitle(int page, int pages) {
  return Platform::FormatComposite(Localize("PageTitleFormat"),
                                   std::vector<Platform::Value>{Platform::Value(page), Platform::Value(pages)});
}
std::string TableDataTexts::PageShownText(int page, int pages) {
  return Platform::FormatComposite(Localize("PageShownFormat"),
                                   std::vector<Platform::Value>{Platform::Value(page), Platform::Value(pages)});
}
std::string TableDataTexts::PagePastEndText(int page, int pages) {
  return Platform::FormatComposite(Localize("PagePastEndFormat"),
                                   std::vector<Platform::Value>{Platform::Value(page), Platform::Value(pages)});
}
std::string TableDataTexts::UntitledText() { return Localize("UntitledText"); }
std::string TableDataTexts::NoFormFieldsText() { return Localize("NoFormFieldsText"); }
std::string TableDataTexts::FormFieldsTitle() { return Localize("FormFieldsTitle"); }
std::string TableDataTexts::NoKeyFieldText() { return Localize("NoKeyFieldText"); }
std::string TableDataTexts::KeyNotOneRowText(const std::string& keys, int64_t rows) {
  return Platform::FormatComposite(Localize("KeyNotOneRowFormat"),
                                   std::vector<Platform::Value>{Platform::Value(keys), Platform::Value(rows)});
}
std::string TableDataTexts::RowCountUnreadText(const std::string& keys) {
  return Platform::FormatComposite(Localize("RowCountUnreadFormat"), std::vector<Platform::Value>{Platform::Value(keys)});
}
std::string TableDataTexts::FormFieldsCreatedText() { return Localize("FormFieldsCreatedText"); }
std::string TableDataTexts::JoinerTitle() { return Localize("JoinerTitle"); }
std::string TableDataTexts::ColumnTitle() { return Localize("ColumnTitle"); }
std::string TableDataTexts::OperatorTitle() { return Localize("OperatorTitle"); }
std::string TableDataTexts::ValueTitle() { return Localize("ValueTitle"); }
std::string TableDataTexts::AscendingTitle() { return Localize("AscendingTitle"); }
std::string TableDataTexts::DescendingTitle() { return Localize("DescendingTitle"); }
// The key ends in Text where the other formatted texts' keys end in Format, but its entry is a
// format too: the captions go in as {0}.
std::string TableDataTexts::ConditionRequired(const std::string& fields) {
  return Platform::FormatComposite(Localize("ConditionRequiredText"), {Platform::Value(fields)});
}
std::string TableDataTexts::NoConditionsText() { return Localize("NoConditionsText"); }
std::string TableDataTexts::OneLayoutText() { return Localize("OneLayoutText"); }
std::string TableDataTexts::PositionTitle() { return Localize("PositionTitle"); }
std::string TableDataTexts::TypeTitle() { return Localize("TypeTitle"); }
std::string TableDataTexts::KeyTitle() { return Localize("KeyTitle"); }
std::string TableDataTexts::ExcludedTitle() { return Localize("ExcludedTitle"); }
std::string TableDataTexts::Number1Title() { return Localize("Number1Title"); }
std::string TableDataTexts::Number2Title() { return Localize("Number2Title"); }
// The record form's MakeReadOnly returns early for a row that is already read-only, so a title is
// not wrapped twice.
std::string TableDataTexts::ReadOnlyTitle(const std::string& title) {
  return Platform::FormatComposite(Localize("ReadOnlyTitleFormat"), std::vector<Platform::Value>{Platform::Value(title)});
}
std::string TableDataTexts::DefaultMark() { return Localize("DefaultMark"); }
// The record form passes as `most` the length of the bit string it read, so 8 for "01000001", or
// 64 where no value tells the width.
std::string TableDataTexts::BitsInvalidText(const std::string& field, std::size_t most) {
  return Platform::FormatComposite(Localize("BitsInvalidFormat"),
                                   std::vector<Platform::Value>{Platform::Value(field), Platform::Value(most)});
}

}  // namespace QuarnLib
