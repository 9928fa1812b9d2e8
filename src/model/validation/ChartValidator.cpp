/*
 * Checks a chart against the stored charts of the same key and table name and gathers the messages
 * in the order name, type, X column, value columns, aggregate. The checks do not stop at the first
 * failure, so the user sees them together.
 */
#include "model/validation/ChartValidator.h"

#include "model/store/ChartDefinition.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"

namespace QuarnLib {

using namespace ValidationRules;

std::vector<std::string> ChartValidator::Validate(const ChartDefinition& chart, int32_t key,
                                                  const std::optional<std::string>& tableName, bool isEdit) {
  const auto stored = LocalStore::GetCharts(key, tableName);
  Messages messages;
  CheckKey(messages, chart.Name, chart.Id, isEdit, stored, [](const ChartDefinition& c) { return c.Name; },
           MessageTexts::NameRequiredText(), MessageTexts::NameExistsText());
  if (IsEmptyText(chart.ChartType)) Add(messages, MessageTexts::TypeRequiredText());
  if (IsEmptyText(chart.XColumn)) Add(messages, MessageTexts::XColumnRequiredText());
  // Value columns compare exactly (case-sensitive).
  const bool badColumns =
      IsEmptyText(chart.YColumn1) || (!IsEmptyText(chart.YColumn2) && chart.YColumn2 == chart.YColumn1) ||
      (!IsEmptyText(chart.YColumn3) && (chart.YColumn3 == chart.YColumn1 || chart.YColumn3 == chart.YColumn2));
  // One message covers a missing first column and a repeated one. With columns "a", empty, "a" the
  // third repeats the first and is refused; "a", empty, "b" passes, as empty optional columns are
  // skipped.
  if (badColumns) Add(messages, MessageTexts::ValueColumnsText());
  if (IsEmptyText(chart.Aggregate)) Add(messages, MessageTexts::AggregateRequiredText());
  return messages;
}

}  // namespace QuarnLib
