// The table-data screens' own texts in the user's language (base name
// "TableDataTexts" in the resource folder); a key no table holds comes back
// as the key itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace QuarnLib {

class TableDataTexts {
 public:
  // "page / pages" of the page picker's entries.
  static std::string PageTitle(int page, int pages);
  // A page move that goes nowhere: the page shown, of how many.
  static std::string PageShownText(int page, int pages);
  // A page past the last page, answered so again when asked a second time.
  static std::string PagePastEndText(int page, int pages);
  // The title of a row whose title column is empty.
  static std::string UntitledText();
  // The table has no form fields (also the question whether to create them).
  static std::string NoFormFieldsText();
  static std::string FormFieldsTitle();
  static std::string NoKeyFieldText();
  // Key fields (their names, comma-separated) that name `rows` rows, not one.
  static std::string KeyNotOneRowText(const std::string& keys, int64_t rows);
  // The count of the rows the key fields name could not be read.
  static std::string RowCountUnreadText(const std::string& keys);
  static std::string FormFieldsCreatedText();
  // The condition lists and forms.
  static std::string JoinerTitle();
  static std::string ColumnTitle();
  static std::string OperatorTitle();
  static std::string ValueTitle();
  static std::string AscendingTitle();
  static std::string DescendingTitle();
  // A condition saved with fields left empty: their captions.
  static std::string ConditionRequired(const std::string& fields);
  // Clear on a condition list that holds none.
  static std::string NoConditionsText();
  // Columns on a list that shows its rows one way only.
  static std::string OneLayoutText();
  // The form-field list and form.
  static std::string PositionTitle();
  static std::string TypeTitle();
  static std::string KeyTitle();
  static std::string ExcludedTitle();
  static std::string Number1Title();
  static std::string Number2Title();
  // The title of a record-form row whose value is shown read-only.
  static std::string ReadOnlyTitle(const std::string& title);
  // The mark of a new row's field left blank: the server's default applies.
  static std::string DefaultMark();
  // A bits field (its title) holding more than 0s and 1s, or more of them
  // than its column holds (`most`).
  static std::string BitsInvalidText(const std::string& field, std::size_t most);
};

}  // namespace QuarnLib
