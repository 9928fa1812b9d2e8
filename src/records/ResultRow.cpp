/*
 * Finds and changes a row's cells by column, and converts rows to and from JSON. GetValues builds
 * the name-to-value map in values_ and GetValue reads it; SetValue and copy assignment drop it so
 * that the next read rebuilds it. Code that changes Cells directly does not drop a map already
 * built.
 */
#include "records/ResultRow.h"

#include <algorithm>
#include <limits>

#include "platform/RecordBuilder.h"
#include "platform/ValueConvert.h"
#include "platform/data/UnicodeText.h"

namespace QuarnLib {

ResultRow& ResultRow::operator=(const ResultRow& other) {
  if (this == &other) return *this;
  Cells = other.Cells;
  Index = other.Index;
  // The map was built from the cells just replaced; kept, it would go on answering with their
  // values.
  values_.reset();
  return *this;
}

const RowValueMap& ResultRow::GetValues(const std::vector<ResultColumn>& columns) const {
  if (values_) return *values_;
  auto map = std::make_unique<RowValueMap>();
  map->reserve(columns.size());
  for (const auto& column : columns) {
    if (!column.Name) continue;
    if (map->count(*column.Name)) continue;  // the first column of a name wins
    // A column without a cell adds no entry, so GetValue throws NotFound for it unless a later
    // column of the same name has a cell.
    if (const auto* cell = Cell(column.Index)) map->emplace(*column.Name, cell->Value());
  }
  // Stored only when complete: an exception while filling leaves values_ null, and the next call
  // starts again.
  values_ = std::move(map);
  return *values_;
}

// The reference points into the map, so it ends when SetValue or an assignment drops that map.
const Platform::Value& ResultRow::GetValue(const std::string& name,
                                           const std::vector<ResultColumn>& columns) const {
  const auto& values = GetValues(columns);
  auto found = values.find(name);
  if (found == values.end()) throw Platform::NotFound("the row has no value for the column \"" + name + "\"");
  return found->second;
}

const ResultCell* ResultRow::Cell(int32_t columnIndex) const {
  for (const auto& cell : Cells)
    if (cell.ColumnIndex == columnIndex) return &cell;
  return nullptr;
}

const ResultCell& ResultRow::SetValue(const std::string& name, const Platform::Value& value,
                                      std::vector<ResultColumn>& columns) {
  values_.reset();
  auto column = std::find_if(columns.begin(), columns.end(), [&](const ResultColumn& c) {
    // Case is ignored here but not in the map: setting "id" can change the column "ID", whose
    // value GetValues still lists under "ID".
    return c.Name && Platform::CompareOrdinal(*c.Name, name, /*ignoreCase=*/true) == 0;
  });
  int32_t index;
  if (column != columns.end()) {
    index = column->Index;
  } else {
    // An unknown name gets a column of its own instead of overwriting another.
    int32_t greatest = -1;
    // Indexes may have gaps, so the count of columns will not do: with 0 and 4 the new column gets
    // 5, and with no columns it gets 0.
    for (const auto& c : columns) greatest = std::max(greatest, c.Index);
    // Checked before adding 1, which would overflow, and before the columns are touched.
    if (greatest == std::numeric_limits<int32_t>::max())
      throw Platform::ArgumentError("no column index left for the column \"" + name + "\"");
    ResultColumn added;
    added.Name = name;
    added.Caption = name;
    added.Index = greatest + 1;
    added.SourceType = ShownSourceType;
    columns.push_back(std::move(added));
    index = greatest + 1;
  }
  auto cell = std::find_if(Cells.begin(), Cells.end(), [&](const ResultCell& c) { return c.ColumnIndex == index; });
  if (cell == Cells.end()) return Cells.emplace_back(index, value);
  cell->SetValue(value);
  return *cell;
}

namespace {

// The row seen as a record, so that it reads JSON exactly as records do.
class RowRecord : public Platform::Record {
 public:
  ResultRow Row;

  static const Platform::RecordDescriptor& Describe() {
    static const auto d =
        Platform::RecordBuilder<RowRecord>("ResultRow")
            .Custom("Cells", Platform::MemberKind::List, false,
                    [](const RowRecord& r) { return r.Row.Cells.ToJson(); },
                    [](RowRecord& r, const Platform::Value& v) { r.Row.Cells = ResultCells::FromJson(v); })
            .Custom("Index", Platform::MemberKind::Int32, false,
                    [](const RowRecord& r) { return Platform::Value(r.Row.Index); },
                    [](RowRecord& r, const Platform::Value& v) { r.Row.Index = Platform::ToInt32(v); })
            .Build();
    return d;
  }
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace

Platform::Value ResultRow::ToJson() const {
  Platform::Value json = Platform::Value::object();
  json["Cells"] = Cells.ToJson();
  json["Index"] = Index;
  return json;
}

ResultRow ResultRow::FromJson(const Platform::Value& json) {
  RowRecord record;
  Platform::FromJson(record, json);
  // A member is not moved implicitly on return; without the move the whole row would be copied.
  return std::move(record.Row);
}

std::vector<std::shared_ptr<Platform::Object>> ResultRowItem::ItemsOf(const std::vector<ResultRow>& rows) {
  CellArena arena;
  std::vector<std::shared_ptr<Platform::Object>> items;
  items.reserve(rows.size());
  for (const auto& row : rows) items.push_back(std::make_shared<ResultRowItem>(ResultRow(row, arena)));
  return items;
}

Platform::Value ToJson(const ResultRow& row) { return row.ToJson(); }

void FromJson(ResultRow& row, const Platform::Value& json) { row = ResultRow::FromJson(json); }

}  // namespace QuarnLib
